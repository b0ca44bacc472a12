// Checked access to the JSON in a snapshot: whatever is missing, or out of range, is refused.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rebote {

// The message finishes the sentence "The saved game ...".
struct BadSnapshot : std::runtime_error {
  explicit BadSnapshot(const char* reason = "is damaged") : std::runtime_error(reason) {}
};

// One value of a parsed snapshot. It is a view: the document must outlive it. All throw BadSnapshot.
class Stored {
 public:
  explicit Stored(const nlohmann::json& value) : value_(&value) {}

  const nlohmann::json& json() const { return *value_; }

  bool flag() const;
  int integer(int least, int most) const;
  std::uint64_t bits() const;
  // A coordinate, a speed or an angle.
  double number() const;
  const std::string& text() const;
  std::vector<Stored> list() const;

  // The place in a list of exactly `size`.
  Stored item(std::size_t index, std::size_t size) const;
  Stored operator[](std::string_view key) const;

 private:
  const nlohmann::json* value_;
};

// Text that is not JSON gives a value that every accessor refuses.
inline nlohmann::json parse_stored(std::string_view text) {
  return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace rebote
