#include "drive/words.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "catalog/names.h"

namespace rebote {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";
constexpr double kFarthest = 1e9;

constexpr std::pair<std::string_view, Button> kButtons[] = {
    {"left", Button::left},
    {"right", Button::right},
    {"up", Button::up},
    {"escape", Button::escape},
    {"backspace", Button::backspace},
    {"delete", Button::del},
    {"control", Button::control},
    {"x", Button::x},
    {"a", Button::a},
    {"s", Button::s},
};
static_assert(std::size(kButtons) == kButtonCount);

std::string_view trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
  return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

template <typename Number>
std::optional<Number> parse(std::string_view word) {
  Number value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

[[noreturn]] void refuse(std::string_view word, std::string_view wanted) {
  throw BadCommand(fmt::format("'{}' is not {}", word, wanted));
}

}  // namespace

Words::Words(std::string_view line) : rest_(trimmed(line)) {}

void Words::finish() const {
  if (!empty()) throw BadCommand(fmt::format("'{}' is too much", rest_));
}

std::string_view Words::rest(std::string_view wanted) {
  if (empty()) throw BadCommand(fmt::format("{} is missing", wanted));
  return std::exchange(rest_, {});
}

std::string_view Words::word(std::string_view wanted) {
  const std::string_view all = rest(wanted);
  const std::string_view first = all.substr(0, all.find_first_of(kSpaces));
  rest_ = trimmed(all.substr(first.size()));
  return first;
}

int Words::integer(int least, int most) {
  const std::string_view text = word("a number");
  const std::optional<int> value = parse<int>(text);
  if (!value || *value < least || *value > most) {
    refuse(text, fmt::format("a whole number from {} to {}", least, most));
  }
  return *value;
}

double Words::coordinate() {
  const std::string_view text = word("a number");
  const std::optional<double> value = parse<double>(text);
  if (!(value && std::abs(*value) <= kFarthest)) refuse(text, "a number of pixels");
  return *value;
}

Point Words::point() { return {coordinate(), coordinate()}; }

ClassId Words::class_id() {
  const std::string_view text = word("a class");
  const std::optional<std::uint16_t> class_number = parse<std::uint16_t>(text);
  const std::optional<ClassId> id = find_class(class_number ? name_of(ClassId{*class_number}) : text);
  if (!id) refuse(text, "a class");
  return *id;
}

RoomId Words::room() {
  const std::string_view text = word("a room");
  const std::optional<RoomId> id = find_room(text);
  if (!id) refuse(text, "a room");
  return *id;
}

Button Words::button() {
  const std::string_view text = word("an input");
  for (const auto& [name, button] : kButtons) {
    if (name == text) return button;
  }
  refuse(text, "an input");
}

}  // namespace rebote
