#include "platform/tween.h"

#include <cmath>

namespace rebote {
namespace {

// More than the last step of the longest fall, whose speed the landing has taken away.
constexpr double kLongestStride = 64;

}  // namespace

Point tween(const Instance& instance, std::int32_t clock, double between) {
  const Point from = instance.previous;
  const Point to = instance.position;
  const auto beyond_speed = [&](double Point::*axis) {
    return std::abs(to.*axis - from.*axis) > std::abs(instance.speed.*axis) + 0.5;
  };
  const auto teleported = [&](double Point::*axis) {
    return beyond_speed(axis) && std::abs(to.*axis - from.*axis) > kLongestStride;
  };
  // A portal that has just become the form came sliding with the level; the form must not.
  const bool swapped_in = instance.animation_start == clock && beyond_speed(&Point::x);
  if (swapped_in || teleported(&Point::x) || teleported(&Point::y)) return to;
  return {std::lerp(from.x, to.x, between), std::lerp(from.y, to.y, between)};
}

}  // namespace rebote
