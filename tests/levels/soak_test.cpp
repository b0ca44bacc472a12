#include "levels/replay.h"

namespace rebote {
namespace {

// Every key but Control, which ends the game from a practice room.
constexpr Button kKeys[] = {Button::up, Button::escape, Button::backspace, Button::del,
                            Button::x,  Button::a,      Button::s,         Button::right};

void fidget(Playground& player, Random& random) {
  if (random.below(6) < 1) player.input.set(Button::left, random.below(2) < 1);
  if (random.below(4) < 1) player.point({random.below(kViewWidth), random.below(kViewHeight)});
  if (random.below(90) < 1) {
    const Button key = kKeys[static_cast<int>(random.below(std::size(kKeys)))];
    player.down(key);
    player.up(key);
  }
  player.step();
}

void follow_replay(Playground& player, RoomId room, double share) {
  player.input = {};
  const std::vector<std::string> replay = replay_of(room);
  for (std::size_t i = 1; static_cast<double>(i) < share * static_cast<double>(replay.size()); ++i) {
    std::istringstream words(replay[i]);
    std::string command;
    Point at;
    words >> command >> at.x >> at.y;
    if (command == "step") player.step(static_cast<int>(at.x));
    if (command == "point") player.point(at);
    if (command == "down" || command == "up") player.input.set(Button::left, command == "down");
  }
}

// As a player would who wants out: pause, and click whatever leads to the main menu.
bool can_leave(Playground player) {
  constexpr ClassSet kExits = {ATRAS_2, O_GG_2};
  player.input.release_all();
  for (int tries = 0; tries < 10 && is_playable(player.game.world.room); ++tries) {
    player.step(5);
    player.count(kExits) == 1 ? player.click(player.the(kExits).id) : player.tap(Button::escape);
  }
  return !is_playable(player.game.world.room);
}

TEST(Soak, AMillionRandomStepsNeverTrapThePlayer) {
  constexpr int kSteps = 1'000'000;
  constexpr int kStepsPerVisit = 1'000;
  Random random = {1};
  Playground player;
  for (int visit = 0; visit < kSteps / kStepsPerVisit; ++visit) {
    const auto room = static_cast<RoomId>(visit % kRoomCount);
    player.game.enter(room, player.host());
    // Random input seldom gets far, so it takes over somewhere along the winning run.
    if (is_playable(room)) follow_replay(player, room, random.below(1));
    for (int step = 0; step < kStepsPerVisit; ++step) fidget(player, random);
    ASSERT_TRUE(can_leave(player)) << "after a visit to " << room;
    player.outside.events.clear();
  }
}

}  // namespace
}  // namespace rebote
