/*
 * Checks what happens when a form reaches an ending: what is paid and counted, which sounds and
 * ads follow, and which room comes next. Most cases touch one form to one ending and read the room
 * it leads to, where kNowhere means that the ending did not respond. The practice and trophy tests
 * step through consecutive ids, so they rely on the order of the ids.
 */
#include "frontend/screens.h"

namespace rebote {
namespace {

using testing::ElementsAre;

TEST(Finish, PaysEveryTimeAndCountsALevelOnce) {
  Screens player;
  // The progress carries over between rounds. The second adds another 535 coins, 1070 in all,
  // while the count of levels stays at kLevelCount.
  for (int round = 1; round <= 2; ++round) {
    for (ClassId line : kFinishLines) player.touch(O_BALL, line);
    EXPECT_EQ(player.game.progress.coin, 535 * round);
    EXPECT_EQ(player.game.progress.pacman, kLevelCount);
    EXPECT_THAT(player.game.progress.lvl, testing::Each(true));
  }
}

TEST(Finish, LoadsAnAdThatTheBannerShowsOnTheWayOut) {
  Screens player;
  player.blank({{.id = SOUND_01_V1}, {.id = O_EFECTO_01}, {.id = O_GG, .position = kViewCentre}});
  // This early click must cause nothing: the events read below hold the ad's loading alone.
  player.click(O_GG);
  player.put(O_BALL, kViewCentre);
  player.put(LVL_01_GG, kViewCentre);
  player.step(3);
  EXPECT_THAT(player.take_events(), ElementsAre("ad:load"));
  EXPECT_EQ(player.count(kLevelMusicObjects), 0);
  EXPECT_EQ(player.sound(NIVEL_01_LULLABY), SoundState::sounding);
  EXPECT_EQ(player.the(O_EFECTO_01).sprite, sprite459);

  // The test never placed O_GG_2; it comes from the finish. The ad is shown before the main menu
  // saves.
  player.click(O_GG_2);
  EXPECT_EQ(player.room(), R_MENU_PRINCIPAL);
  EXPECT_THAT(player.take_events(), ElementsAre("ad:show", "save:SAVED"));
}

TEST(Endings, AnswerOnlyTheirOwnFormsAndPayNothing) {
  // Several endings appear with a form they answer and one they ignore: O_VACIO_15 takes O_ROBOT
  // but not O_ANTIWAVE, which O_VACIO_18 does take.
  const struct {
    ClassId end;
    ClassId form;
    RoomId room;
  } cases[] = {
      {LVL_01_GG, O_MINI_BALL, kNowhere},     {FINAL_CHALLENGUES, O_BALL, R_CHALLENGES_01},
      {FINAL_CHALLENGUES, O_STAR, kNowhere},  {FINAL_SLOWERS, O_BALL, R_MENU_PRINCIPAL},
      {FINAL_SLOWERS, O_ANTIBALL, kNowhere},  {O_REINICIO_PRACTICA, O_BALL, R_MENU_PRINCIPAL},
      {O_REINICIO_PRACTICA, O_UFO, kNowhere}, {object285, O_ADVANCE_HEAD, R_MENU_PRINCIPAL},
      {O_VACIO_25, O_ANTIBALL, kNowhere},     {O_VACIO_22, O_ROBOT_VUELA, R_P_444},
      {O_VACIO_18, O_ANTIWAVE, R_P_999},      {O_VACIO_17, O_ANTIARA_A, R_P_777},
      {O_VACIO_15, O_ROBOT, R_P_1111},        {O_VACIO_15, O_ANTIWAVE, kNowhere},
      {O_VACIO_12, TELEP, R_P_4444},          {O_VACIO_10, O_MINI_UFO, R_P_6666},
      {O_VACIO_10, O_MINI_ANTIUFO, kNowhere},
  };
  for (const auto& c : cases) {
    Screens player;
    EXPECT_EQ(player.touch(c.form, c.end), c.room) << c.form << " at " << c.end;
    EXPECT_EQ(player.game.progress, Progress{});
  }
}

TEST(Practice, EachEndMarkerReturnsToTheGroupThatItsEntryOpens) {
  for (int i = 0; i < kLevelCount; ++i) {
    const RoomId group = Screens().use(after(O_PRACTICA_01, i));
    // Without this check, an entry and a marker that both did nothing would compare equal.
    EXPECT_NE(group, kNowhere);
    // The markers run against the order of the entries: the entry 3 ids after O_PRACTICA_01
    // belongs to the marker 3 ids before O_VACIO_25.
    EXPECT_EQ(Screens().touch(O_BALL, after(O_VACIO_25, -i)), group);
  }
}

TEST(Practice, TheExitRestartsOrEndsTheGameOnItsKeys) {
  for (Button key : {Button::del, Button::backspace, Button::control}) {
    Screens player;
    player.enter(R_CONFIG);
    // Replaces what the room holds but not the room itself, so R_CONFIG still tells an ended game
    // from a restarted one in R_LOADING.
    player.blank({{.id = O_REINICIO_PRACTICA}});
    player.game.progress.coin = 9;
    player.down(key);
    player.step();
    const bool ends = key == Button::control;
    EXPECT_EQ(player.game.world.ended, ends);
    EXPECT_EQ(player.room(), ends ? R_CONFIG : R_LOADING);
    EXPECT_EQ(player.game.progress.coin, ends ? 9 : 0);
  }
}

TEST(Trophies, LightUpAtEveryFourthLevel) {
  constexpr SpriteId kLit[] = {sprite528, sprite530, sprite531, sprite532};
  for (int levels = 0; levels <= kLevelCount; ++levels) {
    Screens player;
    player.game.progress.pacman = levels;
    player.enter(R_THOPHIES);
    for (int i = 0; i < std::ssize(kLit); ++i) {
      // Comparing two truth values tests both directions: at 7 levels the first trophy has to be
      // lit and the other three must not be.
      EXPECT_EQ(player.the(after(TROFEO_01, i)).sprite == kLit[i], levels >= 4 * (i + 1)) << levels;
    }
  }
}

}  // namespace
}  // namespace rebote
