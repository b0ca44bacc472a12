// Walks the shipped screens as a player would, by clicking what they hold.

#include <algorithm>
#include <deque>
#include <set>

#include "frontend/screens.h"

namespace rebote {
namespace {

// Compared with the shorter side of a button's box, so a long but flat button fails too.
constexpr double kFingertip = 44;

// The crawl taps the middle of each box, so that point has to be in view and under no other
// button. An overlapping pair is reported twice, once from each side.
void expect_usable(const std::vector<Instance>& buttons) {
  for (const Instance& button : buttons) {
    const Box box = button.box();
    EXPECT_NE(button.sprite, SpriteId::none) << button.id << " is unseen";
    EXPECT_TRUE(kViewBox.contains(middle(box))) << button.id << " is out of reach";
    EXPECT_GE(std::min(box.width(), box.height()), kFingertip) << button.id << " is too small";
    for (const Instance& other : buttons) {
      EXPECT_TRUE(&other == &button || !other.box().overlaps(box)) << button.id << " overlaps " << other.id;
    }
  }
}

// A breadth-first walk over screens. The queue holds whole games, so each button is tried on its
// own copy, and seen_ keeps a screen from being queued twice, which lets the walk end.
class Crawl : public testing::Test {
 protected:
  // Settling comes before the snapshot, or one screen caught at two moments of a slide could count
  // as two. The events are cleared so that explore sees only what its own tap causes. Playable
  // rooms are noted but not searched.
  void arrive(Screens player) {
    reached.insert(player.room());
    if (is_playable(player.room())) return;
    player.step(kStepsToSettle);
    player.outside.events.clear();
    if (seen_.insert(screen_of(player.game.world)).second) waiting_.push_back(std::move(player));
  }

  void crawl_from(const Screens& start) {
    // explore appends to the queue while it holds a reference to the front. A deque keeps
    // references valid on push_back, and the front is popped only after explore returns.
    for (arrive(start); !waiting_.empty(); waiting_.pop_front()) explore(waiting_.front());
  }

  std::set<RoomId> reached;

 private:
  void explore(const Screens& here) {
    SCOPED_TRACE(name_of(here.room()));
    const World& world = here.game.world;
    const std::vector<Instance> buttons = buttons_in_view(world);
    expect_usable(buttons);

    bool leads_back = here.room() == R_MENU_PRINCIPAL;
    for (const Instance& button : buttons) {
      Screens player = here;
      player.point(middle(button.box()));
      player.tap();
      const World& then = player.game.world;
      // A room entered anew has its clock at 0. This also accepts a button that enters the same
      // room again, where the two screens may be equal.
      const bool entered_a_room = then.clock == 0;
      EXPECT_TRUE(entered_a_room || screen_of(then) != screen_of(world) || !player.outside.events.empty() ||
                  player.game.progress != here.game.progress)
          << button.id << " does nothing";
      leads_back |= player.room() == R_MENU_PRINCIPAL;
      // Has to come last, since it moves from the player that then refers to.
      arrive(std::move(player));
    }
    EXPECT_TRUE(leads_back) << "no button leads to the main menu";

    // The main menu and the rooms before it are left out; in the main menu these keys ask whether
    // to exit.
    if (here.room() <= R_MENU_PRINCIPAL) return;
    for (Button key : {Button::escape, Button::backspace}) {
      Screens player = here;
      player.tap(key);
      EXPECT_EQ(player.room(), R_MENU_PRINCIPAL);
    }
  }

  std::set<Screen> seen_;
  std::deque<Screens> waiting_;
};

TEST_F(Crawl, EveryRoomIsReachedAndEveryScreenIsUsable) {
  Screens player;
  player.game.launch(player.host());
  // The crawl starts at the title, so the room that launch enters is noted by hand.
  reached.insert(player.room());
  player.step(kStepsPerSecond - 1);
  ASSERT_EQ(player.room(), R_TITLE);

  player.outside.answer = true;
  // 300 coins meet the highest gate among the levels, and a full count of levels opens the
  // challenges.
  player.game.progress.coin = 300;
  player.game.progress.pacman = kLevelCount;
  // No button picks look 0, so each of them has something to change.
  player.game.progress.player.fill(0);
  crawl_from(player);

  for (std::size_t i = 0; i < kRoomCount; ++i) {
    EXPECT_TRUE(reached.contains(static_cast<RoomId>(i))) << static_cast<RoomId>(i);
  }
}

TEST(Screens, EveryPlayableRoomIsLeftThroughItsPauseMenu) {
  for (RoomId room = R_NIVEL_01_V1; number(room) < kRoomCount; room = after(room, 1)) {
    Screens player;
    player.enter(room);
    player.step();
    player.point(player.the(kLevelMusicObjects).position);
    player.tap();
    player.click(ATRAS_2);
    EXPECT_EQ(player.room(), R_MENU_PRINCIPAL) << room;
  }
}

TEST(Screens, EveryLinkStandsOnSomeScreen) {
  ClassSet placed;
  for (const Room& room : shipped_rules().resources.rooms) {
    for (const Placement& placement : room.placements) placed.insert(placement.id);
  }
  // Adds one failure per link, so a single run names all that are missing. Only placements in the
  // room data count, not buttons created during play.
  for (ClassId link : kLinkButtons - placed) ADD_FAILURE() << link;
}

}  // namespace
}  // namespace rebote
