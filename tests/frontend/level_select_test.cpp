// The pages are data, and the buttons' names mislead: what a page says must be what its buttons do.

#include <algorithm>

#include "frontend/screens.h"

namespace rebote {
namespace {

using testing::Contains;
using testing::Field;

constexpr ClassSet kEntries = ClassSet::range(ENTRA_NIVEL_01, ENTRA_NIVEL_16);
constexpr ClassSet kRewardIcons = ClassSet::range(O_5_COINS, O_100_COINS);

// Matches when some caption has exactly this text, so "LEVEL 1" is not met by "LEVEL 12".
auto says(const std::string& text) { return Contains(Field(&Caption::text, text)); }

// Follows whichever of the given arrows a page holds until the first page comes round again, which
// is listed only once. The size limit ends a round that never returns to MENU_LULLABY.
std::vector<RoomId> page_round(const ClassSet& arrows) {
  Screens player;
  player.enter(MENU_LULLABY);
  std::vector<RoomId> pages;
  do {
    pages.push_back(player.room());
    player.click(player.the(arrows).id);
  } while (player.room() != MENU_LULLABY && pages.size() < kRoomCount);
  return pages;
}

std::vector<RoomId> pages_forward() { return page_round({O_NEXT_ROOM, O_NIVEL_INICIO}); }

const std::vector<Caption>& captions_of(RoomId room) {
  return shipped_rules().resources.rooms[number(room)].captions;
}

// Returns the screen itself when the button refuses, which is how the tests below detect a closed
// gate. By default the purse is full, so that no gate interferes.
RoomId destination(RoomId screen, const ClassSet& button, int coins = kFullPurse) {
  Screens player;
  player.game.progress.coin = coins;
  player.enter(screen);
  player.click(player.the(button).id);
  return player.room();
}

TEST(LevelSelect, ThePagesAreNumberedAndWrapAroundBothWays) {
  const std::vector<RoomId> pages = pages_forward();
  ASSERT_EQ(pages.size(), 24);
  EXPECT_EQ(pages.back(), MENU_BLOODBATH);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_THAT(captions_of(pages[i]), says(std::to_string(i + 1) + " / 24")) << pages[i];
  }

  std::vector<RoomId> backward = page_round({O_ANTERIOR_ROOM, O_NIVEL_FINAL});
  // The way back reads 1, 24, 23, ..., 2. Reversing all but the first page gives 1, 2, ..., 24, to
  // be compared with the way forward.
  std::reverse(backward.begin() + 1, backward.end());
  EXPECT_EQ(backward, pages);
}

TEST(LevelSelect, APageBearsTheTitleOfTheLevelThatItOpens) {
  for (RoomId page : pages_forward()) {
    const std::vector<Caption>& in_level = captions_of(destination(page, kEntries));
    // The page's title is taken to be its largest caption, and the same text has to appear in the
    // room behind the entry.
    EXPECT_THAT(in_level, says(std::ranges::max(captions_of(page), {}, &Caption::size).text)) << page;
  }
}

TEST(LevelSelect, ACountedLevelShowsItsOwnRewardGateAndPractice) {
  constexpr RoomId kLevels[kLevelCount] = {R_NIVEL_01_V1, R_NIVEL_02_V1, R_NIVEL_03_V1, R_NIVEL_04_V1,
                                           R_NIVEL_05_V1, R_NIVEL_06_V1, R_NIVEL_07_V1, R_NIVEL_08_V1,
                                           R_NIVEL_09_V1, R_NIVEL_01_V2, R_NIVEL_02_V2, R_NIVEL_06_V2,
                                           R_NIVEL_07_V2, R_NIVEL_08_V2, R_NIVEL_09_V2, R_NIVEL_10_V2};
  // Coins needed for each level, in the order of kLevels: the first 11 are open from the start,
  // and the last needs 300.
  constexpr int kGates[kLevelCount] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 200, 200, 300};
  const std::vector<RoomId> pages = pages_forward();

  for (int level = 0; level < kLevelCount; ++level) {
    const std::string heading = "LEVEL " + std::to_string(level + 1);
    SCOPED_TRACE(heading);
    Screens player;
    // Finishing one level in a new game marks that level alone and leaves exactly its reward in
    // the purse, which is compared with the page's text below.
    player.touch(O_BALL, after(LVL_01_GG, level));
    std::vector<RoomId> ticked;
    for (RoomId page : pages) {
      player.enter(page);
      // Not every page has a reward icon, as there are 24 pages for 16 counted levels, so the
      // count is checked before the icon is looked up.
      if (player.count(kRewardIcons) == 1 && player.the(kRewardIcons).sprite == GG_X2) ticked.push_back(page);
    }
    ASSERT_EQ(ticked.size(), 1);
    const RoomId page = ticked.front();
    EXPECT_THAT(captions_of(page), says(heading));
    EXPECT_THAT(captions_of(page), says(std::to_string(player.game.progress.coin) + " coins"));

    const RoomId practice = destination(page, after(O_PRACTICA_01, level));
    EXPECT_THAT(captions_of(practice), says("PRACTICE " + heading));
    const int gate = kGates[level];
    for (RoomId screen : {page, practice}) {
      EXPECT_EQ(destination(screen, kEntries, gate), kLevels[level]);
      // One coin short must keep the player on the screen: level 12 opens at 100 and stays shut at
      // 99. A gate of 0 has no lower side, so max keeps the purse at 0 and the level still opens.
      EXPECT_EQ(destination(screen, kEntries, std::max(gate - 1, 0)), gate > 0 ? screen : kLevels[level]);
    }
    if (gate > 0) {
      EXPECT_THAT(captions_of(page), says("Opens at " + std::to_string(gate) + " coins"));
    }
  }
}

}  // namespace
}  // namespace rebote
