/*
 * Sets single pieces beside a form or on their own, steps the game and checks their effect: death,
 * coins, deflectors, the progress row, markers and decorations. The first test plays a shipped
 * level without input until the form dies. The others start from an almost empty field, so the
 * counts and events they find come from the pieces they placed.
 */
#include "forms/corridor.h"

namespace rebote {
namespace {

using testing::ElementsAre;

TEST(DeathRun, StopsTheLevelAndRestartsItAfterAMoment) {
  Playground level;
  level.game.enter(R_NIVEL_01_V1, level.host());
  // Kept from before the death, which changes the background to 8, to check that the restart
  // brings it back.
  const int background = level.game.world.background.value;
  while (level.count(O_MUERTE) == 0) level.step();

  EXPECT_EQ(level.sound(MUERTE), SoundState::sounding);
  EXPECT_NE(level.sound(NIVEL_01_LULLABY), SoundState::sounding);
  EXPECT_EQ(level.game.world.background.value, 8);
  EXPECT_EQ(level.count(kLevelMusicObjects), 0);
  for (const Instance& piece : level.all(kScrollSet)) EXPECT_EQ(piece.speed, Point{}) << piece.id;

  int steps = 0;
  // Counts the steps from the death until the ball is there again, which must be 0.7 seconds, give
  // or take one step.
  for (; level.count(O_BALL) == 0; ++steps) level.step();
  EXPECT_NEAR(steps, 0.7 * kStepsPerSecond, 1);
  EXPECT_EQ(level.sound(NIVEL_01_LULLABY), SoundState::sounding);
  EXPECT_EQ(level.game.world.background.value, background);
}

TEST(DeathRun, AsksForAnAdAtTheTwentiethDeathAndEveryThirteenthAfter) {
  Playground game;
  std::vector<int> with_ad;
  for (int death = 1; death <= 50; ++death) {
    // The death counts when the object is created, so no step is needed and no restart comes
    // between.
    game.put(O_MUERTE, {});
    if (game.outside.events.empty()) continue;
    // The exchange empties the list, so that the next death is judged by its own events alone.
    EXPECT_THAT(std::exchange(game.outside.events, {}), ElementsAre("ad:load", "ad:show"));
    with_ad.push_back(death);
  }
  // 20, then 20 + 13 = 33 and 33 + 13 = 46; the next would be 59, past the 50 tried.
  EXPECT_THAT(with_ad, ElementsAre(20, 33, 46));
}

TEST(Coin, PaysOnceAndOnlyToCommonForms) {
  for (const auto& [form, pay] : {std::pair{O_MINI_WAVE, 1}, {TELEP, 1}, {O_STAR, 0}, {O_NEGRO_BALL, 0}}) {
    Corridor corridor(form);
    corridor.put(form, kMidAir);
    corridor.put(O_VACIO_27, kMidAir);
    corridor.step();
    EXPECT_EQ(corridor.game.progress.coin, pay) << form;
    EXPECT_EQ(corridor.count(O_COIN_PICKUP), pay) << form;
    corridor.step(kStepsPerSecond);
    EXPECT_EQ(corridor.count(O_COIN_PICKUP), 0) << form;
  }
}

TEST(Deflectors, PushOrSwallowTheirOwnPartners) {
  const struct {
    ClassId deflector;
    ClassId piece;
    // Zero means that the piece stays and is not pushed.
    std::optional<double> climb;  // nothing for a piece that is gone
  } cases[] = {
      {O_EL_MALO_ARRIBA, O_ENEMIGO_05, 12.86},  {O_EL_MALO_ABAJO, O_VELOCIDAD_X4, -12.86},
      {O_EL_MALO_ABAJO, O_ORBE_MORADO, 0},      {O_EL_MALO_ARRIBA, O_DECO_FANTASIA_08, 0},
      {O_EL_MALO_DESTRUCTOR, O_ENEMIGO_05, 0},  {O_EL_MALO_DESTRUCTOR, O_DECO_FANTASIA_08, {}},
      {O_EL_MALO_DESTRUCTOR, O_ORBE_NEGRO, {}},
  };
  for (const auto& [deflector, piece, climb] : cases) {
    Playground game;
    game.put(deflector, kMidAir);
    game.put(piece, {kPlayerX + 100, 240});
    game.step(20);
    // The flag compares as 1 or 0, so a piece is expected once or not at all.
    ASSERT_EQ(game.count(piece), climb.has_value()) << piece;
    if (!climb) continue;
    // A climb is a negative speed, because y grows downwards.
    EXPECT_NEAR(game.the(piece).speed.y, -*climb, 0.01) << piece;
  }
}

TEST(ProgressRow, GrowsByOneSegmentForEachMarker) {
  Playground game;
  game.put(O_ADVANCE_HEAD, {300, 26});
  // Two markers share one place and still count as two, which makes three segments with the one at
  // 600.
  for (double x : {400, 400, 600}) game.put(O_VACIO_30, {x, 26});
  game.put(O_VACIO_09, {700, 26});
  game.step(28);
  EXPECT_EQ(game.count(O_ADVANCE_SEGMENT), 3);
  EXPECT_EQ(game.the(O_ADVANCE_HEAD).position, (Point{309, 26}));
  EXPECT_EQ(game.sound(OMG_SOUNDS), SoundState::sounding);
}

TEST(ComingSoonMarker, ApologisesOnceAndLeaves) {
  Playground game;
  game.put(O_COMING_SOON_TRIGGER, kMidAir);
  game.put(O_VACIO_08, {300, 240});
  game.step(10);
  // Ten steps pass, yet the message may come only once; other events are allowed beside it.
  EXPECT_THAT(game.outside.events, testing::Contains("message:COMING SOON D:").Times(1));
  EXPECT_EQ(game.game.world.room, R_MENU_PRINCIPAL);
}

TEST(Decorations, SaveAndLoadOnKeysOrHurryPastTheirTrigger) {
  Playground game;
  // Two copies are placed, and still one key press must give one event.
  game.put(O_DECO_RARO_06, {9000, 0});
  game.put(O_DECO_RARO_06, {9900, 0});
  game.put(O_DECO_FANTASIA_08, kMidAir);
  game.put(O_DECO_TRIGGER, kMidAir);
  game.tap(Button::a);
  game.tap(Button::s);
  EXPECT_THAT(game.outside.events, ElementsAre("save:a", "load:a"));
  EXPECT_EQ(game.the(O_DECO_FANTASIA_08).speed.x, -30);
}

}  // namespace
}  // namespace rebote
