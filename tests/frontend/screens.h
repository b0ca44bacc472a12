// A playground with what the tests of the menus have in common.
#pragma once

#include <utility>

#include "support/playground.h"

namespace rebote {

// Long enough for any slide to end.
inline constexpr int kStepsToSettle = 20;

class Screens : public Playground {
 public:
  using Playground::Playground;

  RoomId room() const { return game.world.room; }
  void enter(RoomId id) {
    game.enter(id, host());
    outside.events.clear();
  }

  // Clicks a button that stands alone in a room, and tells which room that ends in.
  RoomId use(ClassId button) {
    blank({{.id = button, .position = kViewCentre}});
    click(button);
    return room();
  }

  // Lets one instance touch another, and tells which room that ends in.
  RoomId touch(ClassId one, ClassId other) {
    blank({{.id = one, .position = kViewCentre}, {.id = other, .position = kViewCentre}});
    step();
    return room();
  }

  // What has gone out since the last call.
  std::vector<std::string> take_events() { return std::exchange(outside.events, {}); }
};

// Where a fresh playground stands, and so where it still is after a refusal.
inline constexpr RoomId kNowhere = R_LOADING;

}  // namespace rebote
