#include "solve/attempt.h"

#include <fmt/core.h>

#include <cmath>
#include <optional>
#include <utility>

#include "catalog/names.h"

namespace rebote {

Attempt::Attempt(const Rules& rules, RoomId room) : game_(rules), room_(room) {
  NullHost nobody;
  game_.enter(room, nobody);
}

void Attempt::step(Hand hand) {
  // Like a finger, the pointer moves only between presses.
  if (hand != Hand::lifted && !input_.held(Button::left)) input_.pointer = Pointer::at(aim(hand));
  input_.carry(Button::left, hand != Hand::lifted);
  NullHost nobody;
  game_.step(input_, nobody);
  ++clock_;
}

Point Attempt::aim(Hand hand) const {
  if (hand == Hand::down_low) return {kViewCentre.x, 360};
  // A target must have been in view for a moment before anyone could hit it.
  constexpr double kNoticedAt = 650;
  std::optional<Point> nearest;
  each_nearby(O_BOLAS_APRETAR, [&](const Instance& target) {
    const Point at = {std::round(target.position.x), std::round(target.position.y)};
    if (at.x > 0 && at.x < (nearest ? nearest->x : kNoticedAt)) nearest = at;
  });
  return nearest.value_or(Point{kViewCentre.x, 120});
}

std::string write_replay(const Rules& rules, RoomId room, const Moves& moves) {
  std::string script = fmt::format("room {}\n", name_of(room));
  Attempt attempt(rules, room);
  Point pointer;
  int steps = 0;
  for (Hand hand : moves) {
    attempt.step(hand);
    const Input& input = attempt.input();
    const bool pressed = input.has(Button::left, Edge::press);
    if (pressed || input.has(Button::left, Edge::release)) {
      if (steps > 0) script += fmt::format("step {}\n", std::exchange(steps, 0));
      if (std::exchange(pointer, input.pointer.in_room) != input.pointer.in_room) {
        script += fmt::format("point {} {}\n", pointer.x, pointer.y);
      }
      script += pressed ? "down left\n" : "up left\n";
    }
    ++steps;
  }
  return script + fmt::format("step {}\n", steps);
}

}  // namespace rebote
