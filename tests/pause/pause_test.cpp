/*
 * Presses keys and buttons on a small level and checks that it pauses and resumes as a whole:
 * scroll speed, marker, menu, buttons and sound. Most cases turn on what happens within one step,
 * such as two keys together or a press that both opens the menu and lies over one of its buttons.
 * The last two cases cover the objects that resume at a fixed speed, which leave the menu open and
 * turn into pause buttons.
 */
#include "pause/level.h"

namespace rebote {
namespace {

TEST(Pause, TheKeysToggleAndCanBeMixedOrPressedTogether) {
  Level level;
  level.down(Button::escape);
  level.step(10);
  EXPECT_TRUE(level.is_paused()) << "a held key acts once";
  level.up(Button::escape);
  level.tap(Button::backspace);
  EXPECT_TRUE(level.runs_at(kStartingStep));

  // No step runs until the tap, so both presses fall before the same step and must toggle once.
  // Two toggles would cancel out and leave the level running.
  level.down(Button::escape);
  level.up(Button::escape);
  level.tap(Button::backspace);
  EXPECT_TRUE(level.is_paused());
  level.down(Button::escape);
  level.tap(Button::backspace);
  EXPECT_TRUE(level.runs_at(kStartingStep));
}

TEST(Pause, ASecondPauseChangesNothing) {
  Level level;
  level.put(O_WAVE, {200, 300});
  level.click(SOUND_02_V1);
  Level untouched = level;
  // A click takes two steps, so the copy is stepped as often and the clocks agree.
  untouched.step(2);
  level.click(SOUND_02_V1);
  EXPECT_EQ(level.game, untouched.game);
}

TEST(Pause, TheButtonMadeAtTheStartingSpeedDependsOnTheObjectAndTheTrigger) {
  const struct {
    ClassId music, by_touch, by_key;
  } cases[] = {
      {SOUND_PRACTICE, CONTINUA_VELOCIDAD_X1, CONTINUA_VELOCIDAD_X1},
      {SOUND_01_V1, CONTINUA_NIVEL_01, CONTINUA_NIVEL_01},
      {SOUND_11_V1, CONTINUA_NIVEL_02, CONTINUA_NIVEL_02},
      {SOUND_13_V1, CONTINUA_VELOCIDAD_X1, CONTINUA_NIVEL_02},
      {SOUND_14_V1, CONTINUA_NIVEL_02, CONTINUA_VELOCIDAD_X1},
  };
  for (const auto& [music, by_touch, by_key] : cases) {
    SCOPED_TRACE(name_of(music));
    Level level(music);
    level.click(music);
    EXPECT_EQ(level.the(kResumeButtons).id, by_touch);
    // Resumes by touch, so that the key below opens a second pause and its button can be compared
    // with the first.
    level.click(by_touch);
    level.tap(Button::escape);
    EXPECT_EQ(level.the(kResumeButtons).id, by_key);
  }
}

TEST(Pause, OneObjectPausesOnTheReleaseAndAResumeButtonOverItStillWins) {
  Level level(SOUND_11_V1);
  // The marker gives way to the resume button at its own place, so moving it here puts that button
  // right over the pause object.
  level.point(level.the(CONTINUA_1).position = level.the(SOUND_11_V1).position);
  level.down();
  level.step(3);
  EXPECT_TRUE(level.runs_at(kStartingStep));
  level.up();
  level.step();
  EXPECT_TRUE(level.is_paused());
  // The press resumes, and the release then falls on the pause object, which must not pause again.
  level.tap();
  EXPECT_TRUE(level.runs_at(kStartingStep));
}

TEST(Pause, TheMenuDoesNotAnswerThePressThatOpenedIt) {
  Level level;
  level.point(level.the(RETRY_1).position);
  level.down(Button::escape);
  level.down();
  level.step(2);
  // A retry would have started the room again and set the clock back, so 2 shows that RETRY_2 let
  // the press pass.
  EXPECT_EQ(level.game.world.clock, 2);
  EXPECT_TRUE(level.is_paused());
}

TEST(Pause, ItsButtonsStayWhereTheyAreOnTheScreenWhenTheViewTurns) {
  Level level;
  for (const ClassSet& button : {ClassSet(SOUND_02_V1), kResumeButtons}) {
    const Point seen = level.the(button).position;
    // The two places differ as they do in a turned view. The buttons must go by the one on the
    // screen, since nothing is at the room's corner.
    level.input.point({.in_room = {0, 0}, .on_screen = seen});
    level.tap();
  }
  EXPECT_TRUE(level.runs_at(kStartingStep));
}

TEST(Resume, SetsEveryPieceToOneSpeedWhateverItHadBefore) {
  Level level(SOUND_16_V1, kSpeedSteps[0]);
  level.put(O_ORBE_NEGRO, {700, 100});
  level.put(O_ENEMIGO_01, {700, 200});
  // Gives the piece a motion of its own, which the resume must replace and not bring back.
  level.the(O_ENEMIGO_01).set_motion(140, 20);
  level.tap(Button::escape);
  for (const Instance& piece : level.all(kScrollSet)) EXPECT_EQ(piece.speed, Point{});
  level.tap(Button::escape);
  for (const Instance& piece : level.all(kScrollSet)) EXPECT_EQ(piece.speed, (Point{-11, 0}));
}

TEST(Resume, OfTwoButtonsOnlyTheStartingSpeedKindTurnsItsTwinBack) {
  // The marker added below makes a second button. Resuming with it clears both under SOUND_02_V1
  // and leaves one under SOUND_16_V1.
  for (const auto& [music, buttons_left] : {std::pair(SOUND_02_V1, 0), std::pair(SOUND_16_V1, 1)}) {
    Level level(music);
    level.put(CONTINUA_1, {100, 100});
    level.tap(Button::escape);
    level.point({100, 100});
    level.tap();
    EXPECT_EQ(level.scroll_speed(), 15);
    EXPECT_EQ(level.count(kResumeButtons), buttons_left);
  }
}

TEST(FixedSpeedResume, RestoresEveryFormAtTheStartingSpeedAndLeavesTheMenuOpen) {
  constexpr ClassSet kPlayers = kSpiders | ClassSet{O_BALL, O_STAR, O_EYES};
  Level level(SOUND_15_V1, kSpeedSteps[3]);
  for (ClassId form : kPlayers) level.put(form, {200, 240});
  level.put(O_PAUSE_04_V1, {60, 60});
  level.click(SOUND_15_V1);
  ASSERT_TRUE(level.is_paused());

  level.point({60, 60});
  level.down();
  level.step();
  EXPECT_EQ(level.count(kPlayers), kPlayers.size());
  // The level was not at 15 before the pause; this kind of resume ignores the speed it had.
  EXPECT_EQ(level.scroll_speed(), 15);
  EXPECT_EQ(level.sound(NIVEL_04_MONODY), SoundState::sounding);
  // The three menu pieces and the resume button are still there, although the level moves again.
  EXPECT_EQ(level.count(kShownMenu | CONTINUA_VELOCIDAD_X3), 4);

  level.up();
  level.step();
  level.click(SOUND_05_V1);
  EXPECT_TRUE(level.is_paused()) << "it has become a pause button";
  EXPECT_EQ(level.sound(NIVEL_05_UPLIFT), SoundState::silent);
}

TEST(FixedSpeedResume, AKeyPausesAndResumesInOneStep) {
  Level level(SOUND_01_V1, kSpeedSteps[4]);
  level.put(O_PAUSE_02_V1, {60, 60});
  level.tap(Button::backspace);
  EXPECT_EQ(level.scroll_speed(), 15);
  // Three menu pieces and the pause button that O_PAUSE_02_V1 has turned into.
  EXPECT_EQ(level.count(kShownMenu | SOUND_02_V1), 4);
}

}  // namespace
}  // namespace rebote
