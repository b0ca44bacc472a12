/*
 * Checks how the forms move, by comparing the distance that they go down in each step with
 * expected figures. Most tests put a form in a corridor, let it settle where a floor matters, set
 * the buttons, and then take strides, each of which steps the game once. Buttons therefore have to
 * be set before the strides that should show them. Going up is negative, and gravity shows as the
 * difference between one stride and the next.
 */
#include <algorithm>
#include <cmath>

#include "forms/corridor.h"

namespace rebote {
namespace {

TEST(Forms, LeaveTheirFloorOnAHeldButton) {
  // The ball's gravity is 4.2 a step, so it rises by 30, then 30 - 4.2 = 25.8, then 21.6. Its
  // upside-down twin starts at 27.8, which is already 32 - 4.2. The robot does not slow down while
  // the button is held.
  const struct {
    ClassId form;
    std::vector<double> strides;
  } cases[] = {
      // An upright form's first step has no gravity, and an upside-down one's has.
      {O_BALL, {-30, -25.8, -21.6}},
      {O_STAR, {-30, -25.8, -21.6}},
      {O_ANTIBALL, {27.8, 23.6, 19.4}},
      {O_MINI_BALL, {-25, -19.5, -14}},
      {O_MINI_ANTIBALL, {19.5, 14, 8.5}},
      {O_UFO, {-18, -16, -14}},
      {O_ANTIUFO, {16, 14, 12}},
      {O_MINI_UFO, {-25, -22, -19}},
      {O_MINI_ANTIUFO, {22, 19, 16}},
      {O_BALL_GRAVITY, {-1, -5.2, -9.4}},
      {O_ANTIBALL_GRAVITY, {5.2, 9.4, 13.6}},
      {O_MINI_BALL_GRAVIT, {-1, -3.5, -6}},
      {O_MINI_ANTIBALL_GRAVITY, {3.5, 7, 10.5}},
      {O_ROBOT, {-16, -16, -16}},
      {O_ANTIROBOT, {11, 11, 11}},
      {O_NAVE, {-1.5, -3, -4.5}},
      {O_ANTINAVE, {1.5, 3, 4.5}},
      {O_ARA_A, {-25, -50, -75}},
      {O_ANTIARA_A, {25, 50, 75}},
  };
  for (const auto& [form, strides] : cases) {
    Corridor corridor(form);
    corridor.settle();
    // A ship that rests is drawn into its floor again in every step, and may be a step into that.
    corridor.form().speed = {};
    corridor.down();
    EXPECT_THAT(corridor.strides(3), are_about(strides)) << form;
  }
}

TEST(Forms, AnswerAPressInMidAirOrNot) {
  constexpr ClassSet kAnswering = ClassSet::range(O_UFO, O_MINI_ANTIUFO) |
                                  ClassSet::range(O_MINI_BALL_GRAVIT, O_MINI_ANTIWAVE) |
                                  ClassSet{O_NAVE, O_ANTINAVE, O_EYES};
  for (ClassId form : kForms - ClassSet{TELEP, O_ROBOT_VUELA, O_ANTIROBOT_VUELA}) {
    Corridor pressed(form);
    Corridor left_alone(form);
    pressed.down();
    // The comparison works both ways: a form outside the set must move exactly as if nothing had
    // been pressed.
    EXPECT_EQ(pressed.strides(2) != left_alone.strides(2), kAnswering.contains(form)) << form;
  }
}

TEST(Ball, BouncesOnEverySixteenthStepWhileTheButtonIsHeld) {
  Corridor corridor(O_BALL);
  corridor.settle();
  corridor.down();
  const std::vector<double> strides = corridor.strides(33);
  double rise = 0;
  // Adds up the climbing strides and leaves out the falling ones: 30 + 25.8 + 21.6 + 17.4 + 13.2 +
  // 9 + 4.8 + 0.6 = 122.4.
  for (int i = 0; i < 16; ++i) rise -= std::min(strides[i], 0.0);
  EXPECT_NEAR(rise, 122.4, 1e-6);
  EXPECT_THAT((std::vector{strides[0], strides[16], strides[32]}), are_about({-30, -30, -30}));
}

TEST(Ball, StopsUnderAFloorAndFallsAgain) {
  Corridor corridor(O_BALL, {kPlayerX, 402});
  corridor.put(O_PISO_01, {0, 324}, {1e4, 40});
  corridor.down();
  // The underside of the floor is at 324 + 20 = 344. The ball rises from 402 to 372 and is then
  // stopped after 10 instead of 25.8. With its speed gone, it falls by one step's gravity, 4.2.
  EXPECT_THAT(corridor.strides(3), are_about({-30, -10, 4.2}));
}

TEST(Star, LandsShortWhereTheBallLandsAtOnceAndJumpsOnTheUpArrow) {
  // From 382, at a speed of 30, the ball goes the 20 down to its resting place at 402 in one step,
  // and the star goes 12. The last number is the answer to the up arrow, which the ball ignores.
  for (const auto& [form, landing, jump] : {std::tuple{O_BALL, 20., 0.}, {O_STAR, 12., -30.}}) {
    Corridor corridor(form, {kPlayerX, 382});
    corridor.form().speed.y = 30;
    EXPECT_THAT(corridor.strides(1), are_about({landing})) << form;
    corridor.settle();
    corridor.down(Button::up);
    EXPECT_THAT(corridor.strides(1), are_about({jump})) << form;
  }
}

TEST(Forms, UpsideDownOnTheGroundStayThere) {
  Corridor corridor(O_ANTIBALL, {kPlayerX, 402});
  corridor.down();
  EXPECT_THAT(corridor.strides(3), are_about({0, 0, 0}));
}

TEST(Forms, FallNoFasterThanTheirLimits) {
  // Not all of these are held back: from 90, O_UFO moves 90 + 2 = 92 and O_ANTIBALL_GRAVITY 90 -
  // 4.2 = 85.8, which is gravity alone. The small ones are, as 47 and 41 lie 3, their gravity for
  // a step, on either side of 44.
  const std::pair<ClassId, double> cases[] = {
      {O_MINI_UFO, 47},           {O_MINI_ANTIUFO, 41}, {O_BALL_GRAVITY, 44.2},
      {O_MINI_BALL_GRAVIT, 43.5}, {O_UFO, 92},          {O_ANTIBALL_GRAVITY, 85.8}};
  for (const auto& [form, stride] : cases) {
    Corridor corridor(form);
    corridor.form().speed.y = 90;
    EXPECT_THAT(corridor.strides(1), are_about({stride})) << form;
  }
}

TEST(Forms, LandOnEveryFloorButOnlySomeOnTheSolidBlock) {
  constexpr ClassSet kLanding = ClassSet::range(O_BALL, O_MINI_ANTIBALL_GRAVITY) | kSpiders |
                                ClassSet{O_ROBOT, O_ANTIROBOT, O_NAVE, O_ANTINAVE, O_STAR};
  constexpr ClassSet kIgnoringBlock = {O_ANTIBALL,  O_MINI_ANTIBALL,         O_ANTIUFO,  O_MINI_ANTIUFO,
                                       O_ANTIROBOT, O_MINI_ANTIBALL_GRAVITY, O_ANTIARA_A};
  for (ClassId form : kLanding) {
    for (ClassId floor : kFloors | kBackWalls | O_SOLID_BLOCK) {
      Playground game;
      // Two slabs, each 400 high, leave a gap from 100 to 380. A form that lands stays inside it,
      // and one that does not must have left it after 30 steps.
      for (double y : {-100, 580}) game.put(floor, {0, y}, {1e4, 400});
      game.put(form, kMidAir);
      game.step(30);
      const bool lands =
          !kBackWalls.contains(floor) && !(floor == O_SOLID_BLOCK && kIgnoringBlock.contains(form));
      const Box box = game.the(form).box();
      EXPECT_EQ(box.top >= 100 && box.bottom <= 380, lands) << form << " on " << floor;
    }
  }
}

TEST(Waves, ZigzagAtTheirOwnSpeeds) {
  const std::pair<ClassId, double> cases[] = {
      {O_WAVE, -13}, {O_ANTIWAVE, 10}, {O_MINI_WAVE, -27}, {O_MINI_ANTIWAVE, 27}};
  for (const auto& [form, held] : cases) {
    Corridor corridor(form);
    EXPECT_THAT(corridor.strides(2), are_about({0, -held})) << form;
    corridor.down();
    EXPECT_THAT(corridor.strides(2), are_about({held, held})) << form;
    const SpriteId held_look = corridor.form().sprite;
    corridor.up();
    EXPECT_THAT(corridor.strides(1), are_about({-held})) << form;
    EXPECT_NE(corridor.form().sprite, held_look) << form;
  }
}

TEST(Robot, CoastsAfterAReleaseAndClimbsSlowerStraightFromALanding) {
  Corridor corridor(O_ROBOT);
  corridor.settle();
  corridor.down();
  corridor.step(4);
  corridor.up();
  // The climb of 16 a step loses 5 in each step after the release: -11, -6, -1, and then 4 down.
  EXPECT_THAT(corridor.strides(6), are_about({-11, -6, -1, 4, 9, 14}));
  // The button goes down in mid-air and stays down through the landing. The robot then takes off
  // without a rest, at 11 a step instead of 16.
  corridor.down();
  while (corridor.form().id == O_ROBOT) corridor.step();
  EXPECT_THAT(corridor.strides(2), are_about({-11, -11}));
  while (corridor.form().id == O_ROBOT_VUELA) corridor.step();
  EXPECT_GE(corridor.form().box().top, kCeilingY);
}

TEST(Robot, DiesOnAWallThoughTheButtonIsHeld) {
  Corridor corridor(O_ROBOT);
  corridor.settle();
  corridor.down();
  corridor.step(4);
  corridor.bring(O_PISO_01);
  corridor.bring(O_ENEMIGO_07);
  corridor.step();
  EXPECT_EQ(corridor.count(O_MUERTE), 1);
}

TEST(Ship, LosesInFiveStepsWhatItGainedInFour) {
  Corridor corridor(O_NAVE);
  corridor.down();
  corridor.step(4);
  corridor.up();
  // Four held steps gain 4 * 1.5 = 6, and each step after the release takes away 1.2, so the fifth
  // ends at 6 - 5 * 1.2 = 0.
  EXPECT_THAT(corridor.strides(5), are_about({-4.8, -3.6, -2.4, -1.2, 0}));
}

TEST(Spider, CrossesTheCorridorWithAPuffOfSmoke) {
  Corridor corridor(O_ARA_A);
  corridor.settle();
  corridor.tap();
  EXPECT_EQ(corridor.game.world.effects.size(), 2);
  corridor.step(3);
  EXPECT_EQ(corridor.form().id, O_ANTIARA_A);
  EXPECT_NEAR(corridor.form().box().top, kCeilingY, 1);
}

TEST(Eyes, AreSteeredByButtonsOrByWhereATouchBegan) {
  // Left counts as a touch, so its place decides: the upper half gives 50 up and the lower half 50
  // down. Right goes down even with the pointer in the upper half.
  const struct {
    Button button;
    double touch_y;
    double stride;
  } cases[] = {{Button::left, 100, -50}, {Button::right, 100, 50}, {Button::left, 400, 50}};
  for (const auto& [button, touch_y, stride] : cases) {
    Corridor corridor(O_EYES);
    corridor.put(O_EYES_TOUCH_ARRIBA, {427, 120}, {854, 240});
    corridor.put(O_EYES_TOUCH_ABAJO, {427, 360}, {854, 240});
    corridor.point({500, touch_y});
    corridor.down(button);
    corridor.step();
    // Moves the pointer to the upper half after the press, which must not turn a form that was
    // sent down. The move also ends by itself after two more steps, with the button still held.
    corridor.point({500, 100});
    EXPECT_THAT(corridor.strides(4), are_about({stride, stride, 0, 0})) << touch_y;
    corridor.up(button);
    corridor.step();
    EXPECT_EQ(corridor.form().sprite, S_EYES_NORMAL_01);
  }
}

TEST(TeleportPair, ChangesPlacesOnceForEachPress) {
  Corridor corridor(TELEP, {kPlayerX, 400});
  corridor.put(TELEP_INVISIBLE, {kPlayerX, 80});
  corridor.tap();
  EXPECT_EQ(corridor.form().position.y, 80);
  corridor.tap(Button::up);
  EXPECT_EQ(corridor.form().position.y, 400);
  corridor.down(Button::up);
  corridor.tap();
  EXPECT_EQ(corridor.form().position.y, 400);
  // Both presses in one step change places twice.
  corridor.up(Button::up);
  corridor.step();
  corridor.down();
  corridor.down(Button::up);
  corridor.step();
  EXPECT_EQ(corridor.form().position.y, 400);
  EXPECT_EQ(corridor.count(TELEP_INVISIBLE), 1);
}

}  // namespace
}  // namespace rebote
