/*
 * Each accessor tests the JSON type before it converts, and throws BadSnapshot through require
 * when the test fails. The library's own type errors would slip past Snapshot::restore, which
 * catches BadSnapshot alone. Lists and members come back as further views into the same document.
 */
#include "storage/stored.h"

#include <cmath>

namespace rebote {
namespace {

// Farther than anything falls in a day.
constexpr double kFarthest = 1e14;

void require(bool condition) {
  if (!condition) throw BadSnapshot();
}

}  // namespace

bool Stored::flag() const {
  require(value_->is_boolean());
  return value_->get<bool>();
}

int Stored::integer(int least, int most) const {
  // Compared as doubles before the conversion, so that 4294967297 is refused and not cut down to
  // 1.
  require(value_->is_number_integer() && number() >= least && number() <= most);
  return value_->get<int>();
}

std::uint64_t Stored::bits() const {
  // Does not go through number(), whose double holds whole numbers exactly only up to 2^53.
  require(value_->is_number_unsigned());
  return value_->get<std::uint64_t>();
}

double Stored::number() const {
  require(value_->is_number() && std::abs(value_->get<double>()) <= kFarthest);
  return value_->get<double>();
}

const std::string& Stored::text() const {
  require(value_->is_string());
  return value_->get_ref<const std::string&>();
}

std::vector<Stored> Stored::list() const {
  require(value_->is_array());
  return std::vector<Stored>(value_->begin(), value_->end());
}

Stored Stored::item(std::size_t index, std::size_t size) const {
  require(value_->is_array() && value_->size() == size);
  return Stored((*value_)[index]);
}

Stored Stored::operator[](std::string_view key) const {
  // On a value that is not an object, find gives end() as well.
  const auto member = value_->find(key);
  require(member != value_->end());
  return Stored(*member);
}

}  // namespace rebote
