/*
 * Builds the level that the pause tests share and tells whether it is paused or running. The
 * furniture comes from the shipped level frame, expanded for one music object by the room builder.
 * The two checks read the speed of the floor and count menu pieces, and name the first condition
 * that fails.
 */
#include "pause/level.h"

#include <fmt/core.h>

#include "content/room_builder.h"
#include "runtime/actor.h"

namespace rebote {

std::vector<Placement> pause_furniture(ClassId music) {
  static const toml::table frame = parse_toml_file(shipped_content().folder / "rooms" / "level_frame.toml");
  const FieldsByName templates = {{"furniture", Field(frame).at("template").at("pause_furniture")}};
  const toml::table call = toml::parse(fmt::format("template = 'furniture'\nmusic = '{}'", name_of(music)));
  RoomBuilder builder(shipped_content(), templates);
  builder.place({Field(call)});
  return builder.room.placements;
}

Level::Level(ClassId music, const SpeedStep& speed, const Rules& rules) : Playground(rules) {
  blank(pause_furniture(music));
  // Centred 20 below kFloorTop and 40 high, so its upper edge is at 420. It must be in place
  // before the speed is set, because scroll_speed() reads it.
  put(O_PISO_01, {4000, kFloorTop + 20}, {8000, 40});
  Stage stage(game.world, game.progress, host());
  // The furniture brings the marker of the starting speed, which has to agree with the speed set
  // next.
  stage.swap_all(kStartingStep.marker, speed.marker);
  set_scroll_speed(stage, speed.speed);
}

testing::AssertionResult Level::is_paused() {
  if (scroll_speed() != 0) return testing::AssertionFailure() << "it moves at " << scroll_speed();
  if (count(kShownMenu) != 3) return testing::AssertionFailure() << "the menu is not shown";
  if (count(kResumeButtons) != 1) return testing::AssertionFailure() << "there is no resume button";
  return testing::AssertionSuccess();
}

testing::AssertionResult Level::runs_at(const SpeedStep& speed) {
  if (scroll_speed() != speed.speed) return testing::AssertionFailure() << "it moves at " << scroll_speed();
  if (count(kWaitingMenu) != 3) return testing::AssertionFailure() << "the menu is shown";
  if (count(speed.marker) != 1) return testing::AssertionFailure() << "the marker is not back";
  if (count(kPlaceholders) != 0) return testing::AssertionFailure() << "a placeholder is left";
  return testing::AssertionSuccess();
}

}  // namespace rebote
