// A playground with what the tests of the menus have in common.
#pragma once

#include <algorithm>
#include <utility>

#include "support/playground.h"

namespace rebote {

// Long enough for any slide to end.
inline constexpr int kStepsToSettle = 20;

inline Point middle(const Box& box) { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }

inline std::vector<Instance> buttons_in_view(const World& world) {
  std::vector<Instance> buttons;
  for (const Instance& instance : world.roster.living()) {
    const std::vector<InputRule>& inputs = world.class_of(instance).inputs;
    const bool is_button = std::ranges::find(inputs, kReleaseOver, &InputRule::gesture) != inputs.end();
    if (is_button && instance.box().overlaps(kViewBox)) buttons.push_back(instance);
  }
  return buttons;
}

// The main menu is several screens in one room, so a screen is told by its buttons as well.
using Screen = std::pair<RoomId, std::vector<ClassId>>;

inline Screen screen_of(const World& world) {
  Screen screen = {world.room, {}};
  for (const Instance& button : buttons_in_view(world)) screen.second.push_back(button.id);
  return screen;
}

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
