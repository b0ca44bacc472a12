// The whole game, from a first launch to the last trophy, by input alone.

#include <deque>
#include <set>

#include "drive/driver.h"
#include "frontend/screens.h"
#include "levels/replay.h"

namespace rebote {
namespace {

// The fewest clicks that lead to a room, found on copies of the game. Nothing if it is closed.
std::optional<std::vector<Point>> way_to(RoomId room, const Game& game) {
  // A breadth-first search over copies of the game, each kept with the clicks that led to it. It
  // starts from one entry with no clicks, and as shorter routes leave the queue first, the first
  // hit has the fewest clicks.
  std::deque<std::pair<Screens, std::vector<Point>>> waiting(1);
  waiting.front().first.game = game;
  for (std::set<Screen> seen; !waiting.empty(); waiting.pop_front()) {
    for (const Instance& button : buttons_in_view(waiting.front().first.game.world)) {
      // A fresh copy for each button, so that every click is tried from the same state of the
      // screen.
      auto [player, clicks] = waiting.front();
      player.point(clicks.emplace_back(middle(button.box())));
      player.tap();
      if (player.room() == room) return clicks;
      // Playable rooms are dead ends here: a route never leads through a level.
      if (is_playable(player.room())) continue;
      player.step(kStepsToSettle);
      // Only the first route to a screen is queued. Later ones are no shorter, and without this
      // check menus that lead back to each other would keep the search going forever.
      if (seen.insert(screen_of(player.game.world)).second) waiting.emplace_back(player, clicks);
    }
  }
  return std::nullopt;
}

// Levels count from 1, so level 1 is LVL_01_GG itself. If no room holds the line, the index equals
// the size and at() throws.
RoomId room_of_level(int level) {
  const auto has_its_line = [line = after(LVL_01_GG, level - 1)](RoomId room) {
    return placed(room, line) > 0;
  };
  const std::vector<RoomId> rooms = playable_rooms();
  const auto found = std::ranges::find_if(rooms, has_its_line);
  return rooms.at(found - rooms.begin());
}

class Player {
 public:
  explicit Player(const std::filesystem::path& folder) : driver_(shipped_content(), folder) {
    driver_.run("step 60");
  }

  const Game& game() const { return driver_.game(); }

  bool go_to(RoomId room) {
    // Lets any slide end before the search copies the game, so that the buttons are found where
    // the clicks will land.
    wait();
    const auto clicks = way_to(room, game());
    // A closed room gives no clicks, so the player stays put and the result is false.
    for (Point at : clicks.value_or(std::vector<Point>())) {
      click(at);
      // Waits between screens as the search did, but not on arrival, where a level would run on
      // before its replay begins.
      if (game().world.room != room) wait();
    }
    return game().world.room == room;
  }

  void win_level() {
    // The first line would enter the room, which the clicks have already done.
    for (const std::string& line : replay_of(game().world.room) | std::views::drop(1)) driver_.run(line);
    driver_.run("up left");
  }

  void wait() { driver_.run("step " + std::to_string(kStepsToSettle)); }

 private:
  void click(Point at) {
    driver_.run("point " + std::to_string(at.x) + " " + std::to_string(at.y));
    for (const char* line : {"down left", "up left", "step 2"}) driver_.run(line);
  }

  Driver driver_;
};

TEST(Playthrough, EarnsEveryLevelAndTrophyAndKeepsThem) {
  const TemporaryFolder saves;
  Progress earned;
  {
    // This scope ends the first player before another opens the same folder, so what returns can
    // come only from the saves.
    Player player(saves.path());
    ASSERT_EQ(player.game().world.room, R_TITLE);
    ASSERT_TRUE(player.go_to(R_MENU_PRINCIPAL));
    for (int level = 12; level <= kLevelCount; ++level)
      EXPECT_FALSE(player.go_to(room_of_level(level))) << level;

    for (int level = 1; level <= kLevelCount; ++level) {
      ASSERT_TRUE(player.go_to(room_of_level(level))) << level;
      player.win_level();
      ASSERT_EQ(player.game().progress.pacman, level);
      ASSERT_TRUE(player.go_to(R_MENU_PRINCIPAL)) << level;
    }
    earned = player.game().progress;
    EXPECT_GE(earned.coin, 535);
    EXPECT_EQ(earned.deaths, 0);
  }

  Player returning(saves.path());
  EXPECT_EQ(returning.game().world.room, R_MENU_PRINCIPAL);
  EXPECT_EQ(returning.game().progress, earned);
  ASSERT_TRUE(returning.go_to(R_THOPHIES));
  std::set<SpriteId> shown;
  for (const Instance& instance : returning.game().world.roster.living()) shown.insert(instance.sprite);
  EXPECT_THAT(shown, testing::IsSupersetOf({sprite528, sprite530, sprite531, sprite532}));
}

}  // namespace
}  // namespace rebote
