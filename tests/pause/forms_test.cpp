/*
 * Pauses and resumes levels that hold a form, and checks that the form is swapped for a
 * placeholder and comes back in its place. The widest test runs one helper over music objects,
 * speeds, forms and both triggers. The others look at skins, at touches that must not steer, and
 * at pairs. Forms return from rest and with the button up, so a form that depends on a held button
 * is compared with what released() gives.
 */
#include <cmath>

#include "pause/level.h"

namespace rebote {
namespace {

constexpr ClassSet kPlayers = (kForms - kInertForms) | kHoldStates;
constexpr ClassSet kFlyingRobots = {O_ROBOT_VUELA, O_ANTIROBOT_VUELA};
constexpr Point kMidAir = {200, 240};

// What the form is once the button has been let go.
ClassId released(ClassId form) {
  // The button goes down a step before the form exists, so the form meets a held button and then
  // its release, without a fresh press.
  Playground playground;
  playground.down();
  playground.step();
  playground.put(form, kMidAir);
  playground.up();
  playground.step();
  return playground.the(kPlayers).id;
}

// Pauses a form in full flight just short of a hazard, lets the player fidget, and resumes.
void pause_and_resume(ClassId music, const SpeedStep& speed, ClassId form, bool by_key) {
  SCOPED_TRACE(testing::Message() << name_of(form) << " at " << speed.speed << " under " << name_of(music)
                                  << (by_key ? " by key" : " by touch"));
  Level level(music, speed);
  level.point(level.the(music).position);
  // This object pauses on the release, so the button must already be down before the form arrives;
  // the set() below then lets it go.
  if (music == SOUND_11_V1) {
    level.down();
    level.step();
  }
  level.put(form, kMidAir);
  level.the(form).speed.y = 20;
  // Had the form gone on falling during the 20 paused steps, it would meet this hazard, and the
  // count of O_MUERTE would show it.
  level.put(O_ENEMIGO_05, {kMidAir.x, kMidAir.y + 150});
  if (by_key) level.down(Button::escape);
  if (!by_key) level.input.set(Button::left, music != SOUND_11_V1);
  level.step();
  ASSERT_TRUE(level.is_paused());

  level.point({100, 100});
  level.input.release_all();
  for (Button button : {Button::left, Button::right, Button::up}) level.tap(button);
  level.step(20);
  ASSERT_TRUE(level.is_paused());
  ASSERT_EQ(level.count(kPlayers | O_MUERTE), 0);
  ASSERT_EQ(level.the(kPlaceholders).position, kMidAir);

  if (by_key) {
    level.down(Button::backspace);
    level.step();
  } else {
    level.click(level.the(kResumeButtons).id);
  }
  ASSERT_TRUE(level.runs_at(speed));
  const Instance& back = level.the(kPlayers);
  ASSERT_EQ(back.id, released(form));
  ASSERT_EQ(back.previous, kMidAir);
  // The speed of 20 from before the pause must be gone. One step from rest moves the form by its
  // gravity at most, and the tiny extra allows for rounding.
  ASSERT_NEAR(back.position.y, kMidAir.y, std::abs(back.gravity) + 1e-9) << "it starts from rest";
}

TEST(PausedForms, EveryFormComesBackAtEverySpeedUnderEveryMusicObject) {
  for (ClassId music : kLevelMusicObjects) {
    for (const SpeedStep& speed : kSpeedSteps) {
      for (ClassId form : kPlayers) {
        // An ASSERT in the helper only leaves the helper, so this macro is needed to end the test
        // at the first failure.
        for (bool by_key : {false, true})
          ASSERT_NO_FATAL_FAILURE(pause_and_resume(music, speed, form, by_key));
      }
    }
  }
}

TEST(PausedForms, APlaceholderLooksLikeItsFormInTheChosenSkinAndHandsItBack) {
  for (ClassId form : kPlayers - kHoldStates - kFlyingRobots) {
    SCOPED_TRACE(name_of(form));
    Level level;
    // Each slot gets a different skin, so a placeholder that read the wrong slot would show
    // another sprite.
    level.game.progress.player = {2, 3, 4, 5, 6, 7, 8, 9};
    level.put(form, kMidAir);
    // A copy, since the form itself is taken away by the pause.
    const Instance before = level.the(form);
    // Without a sprite, the comparisons below could match on nothing.
    ASSERT_NE(before.sprite, SpriteId::none);

    level.tap(Button::escape);
    EXPECT_EQ(level.the(kPlaceholders).sprite, before.sprite);
    level.down(Button::escape);
    level.step();
    EXPECT_EQ(level.the(form).sprite, before.sprite);
    EXPECT_EQ(level.the(form).shape, before.shape);
  }
}

TEST(PausedForms, TheTouchesThatPauseAndResumeDoNotSteer) {
  for (ClassId form : {O_BALL, O_UFO, O_BALL_GRAVITY, O_MINI_BALL_GRAVIT, O_ROBOT, O_STAR, O_ARA_A}) {
    SCOPED_TRACE(name_of(form));
    Level level;
    level.put(form, {200, Level::kFloorTop - 40});
    level.step(15);
    const Point standing = level.the(form).position;
    // Newer than the form, so that it does not come first by age alone.
    level.put(SOUND_03_V1, {60, 60});
    level.click(SOUND_03_V1);
    level.click(CONTINUA_NIVEL_02);
    level.step(2);
    EXPECT_EQ(level.the(form).position, standing);
  }
}

TEST(PausedForms, PairsKeepTheirPlaces) {
  Level level;
  level.put(TELEP, {200, 100});
  level.put(TELEP_INVISIBLE, {200, 300});
  level.put(O_MINI_WAVE, {300, 100});
  level.put(O_MINI_WAVE, {300, 300});
  level.click(SOUND_02_V1);
  level.click(CONTINUA_NIVEL_02);
  EXPECT_EQ(level.the(TELEP).position.y, 100);
  EXPECT_THAT(level.all(O_MINI_WAVE),
              testing::ElementsAre(testing::Field(&Instance::position, Point{300, 100}),
                                   testing::Field(&Instance::position, Point{300, 300})));
  // The tap moves TELEP from 100 to 300, its partner's place, which works only if both came back
  // where they were.
  level.tap();
  EXPECT_EQ(level.the(TELEP).position.y, 300);
}

}  // namespace
}  // namespace rebote
