/*
 * Sends forms through portals in a corridor and checks what they become, where they go on, and
 * what is left of the portal. A table gives the usual result for each portal and a second one the
 * exceptions, and both are tried against every form and hold state. Later tests cover motion,
 * growth near the floor, skins and the teleport pair. The last one moves speed portals past the
 * smallest form from many distances, because a fast portal could jump over it between two steps.
 */
#include <map>

#include "forms/corridor.h"
#include "scroll/scroll.h"

namespace rebote {
namespace {

TEST(Portals, GiveTheirFormToAllButAFew) {
  const std::map<ClassId, ClassId> gives = {{C_BALL, O_BALL},
                                            {C_ANTIBALL, O_ANTIBALL},
                                            {C_MINIBALL, O_MINI_BALL},
                                            {C_MINI_ANTIBALL, O_MINI_ANTIBALL},
                                            {C_UFO, O_UFO},
                                            {C_ANTIUFO, O_ANTIUFO},
                                            {C_MINI_UFO, O_MINI_UFO},
                                            {C_MINI_ANTIUFO, O_MINI_ANTIUFO},
                                            {C_WAVE, O_WAVE},
                                            {C_ANTIWAVE, O_ANTIWAVE},
                                            {C_MINI_WAVE, O_MINI_WAVE},
                                            {C_MINI_ANTIWAVE, O_MINI_ANTIWAVE},
                                            {C_BALL_GRAVITY, O_BALL_GRAVITY},
                                            {C_MINI_BALL_GRAVITY, O_MINI_BALL_GRAVIT},
                                            {C_ROBOT, O_ROBOT},
                                            {C_ANTIROBOT, O_ANTIROBOT},
                                            {C_NAVE, O_NAVE},
                                            {C_ANTINAVE, O_ANTINAVE},
                                            {C_INICIO_EYES, O_EYES},
                                            {C_STAR, O_STAR},
                                            {C_CUBE, O_CUBE},
                                            {C_TRIGGER, O_TRIGGER},
                                            {C_PLEX, O_PLEX},
                                            {C_ARANA, O_ARA_A}};
  // Looked up by portal and form together, and stronger than the usual result. C_ARANA gives
  // O_ARA_A to most forms, for example, but O_STAR stays O_STAR.
  const std::map<std::pair<ClassId, ClassId>, ClassId> exceptions = {
      {{C_BALL_GRAVITY, O_ANTIBALL_GRAVITY}, O_ANTIBALL_GRAVITY},
      {{C_BALL_GRAVITY, O_MINI_ANTIBALL_GRAVITY}, O_ANTIBALL_GRAVITY},
      {{C_MINI_BALL_GRAVITY, O_MINI_ANTIBALL_GRAVITY}, O_MINI_ANTIBALL_GRAVITY},
      {{C_ROBOT, O_ROBOT_VUELA}, O_ROBOT_VUELA},
      {{C_ARANA, O_STAR}, O_STAR},
      {{C_ARANA, O_ANTIARA_A}, O_ANTIARA_A}};
  for (const auto& [portal, given] : gives) {
    for (ClassId form : kForms | kHoldStates) {
      // A hold state passes through unchanged, whatever the portal gives.
      ClassId expected = kHoldStates.contains(form) ? form : given;
      if (exceptions.contains({portal, form})) expected = exceptions.at({portal, form});
      Corridor corridor(form);
      corridor.put(portal, kMidAir);
      corridor.step();
      EXPECT_EQ(corridor.form().id, expected) << form << " at " << portal;
      // A portal is used up only when it changes the form. O_UFO at C_BALL leaves none, while
      // O_BALL at C_BALL leaves the portal standing, so the count is 1.
      EXPECT_EQ(corridor.count(portal), expected == form) << form << " at " << portal;
    }
  }
}

TEST(Portals, KeepTheFormsMotionOrStartItAtTheirOwnPlace) {
  Corridor changed(O_UFO, {kPlayerX, 100});
  changed.put(C_NAVE, kMidAir);
  changed.step();
  // The form keeps its height of 100 and moves on by its new speed of 2 in the same step.
  EXPECT_EQ(changed.form().position, (Point{kPlayerX, 102}));
  EXPECT_EQ(changed.form().speed.y, 2);

  Corridor replaced(O_UFO, {kPlayerX, 100});
  replaced.put(C_WAVE, kMidAir);
  replaced.step(2);
  // Here the height of 100 is dropped, and the new form starts from the portal's place.
  EXPECT_EQ(replaced.form().position, (Point{kPlayerX - 15, 253}));

  Corridor gliding(O_UFO);
  gliding.put(C_INICIO_EYES, kMidAir);
  gliding.put(O_EYES_INICIA, {110, 240});
  gliding.step(10);
  EXPECT_EQ(gliding.form().position, (Point{140, 240}));
  // The starting piece must be gone once the form has been brought to its place.
  EXPECT_EQ(gliding.count(O_EYES_INICIA), 0);
}

TEST(Portals, NeverGrowAFormIntoItsFloor) {
  for (const auto& [form, portal] : {std::pair{O_MINI_BALL, C_BALL}, {O_MINI_ANTIBALL, C_ANTIBALL}}) {
    Corridor corridor(form);
    // Lets the small form come to rest first. A larger one with the same centre would reach past
    // the surface it rests on.
    corridor.settle();
    corridor.put(portal, kMidAir);
    corridor.step(3);
    // Checked at both edges, with y growing downwards, so top must not be less than the ceiling
    // nor bottom more than the ground.
    EXPECT_GE(corridor.form().box().top, kCeilingY);
    EXPECT_LE(corridor.form().box().bottom, kGroundY);
  }
}

TEST(Portals, ShowTheChosenSkin) {
  Playground game;
  game.game.progress.player.fill(9);
  game.put(C_ANTIBALL, kMidAir);
  game.put(C_BALL_GRAVITY, kMidAir);
  // The same choice of 9 gives a name ending in 09 here and in 10 below, so the number in the name
  // does not always equal the choice.
  EXPECT_EQ(name_of(game.the(C_ANTIBALL).sprite), "S_BALL_09");
  EXPECT_EQ(name_of(game.the(C_BALL_GRAVITY).sprite), "S_BALL_GRAVITY_10");
}

TEST(Portals, WakeTheTeleportPairAndPutItBackToWait) {
  Corridor corridor(O_BALL);
  corridor.put(INICIO_TELEP, {kPlayerX, 400});
  corridor.put(INICIO_TELEP_INVISIBLE, {kPlayerX, 80});
  corridor.put(C_INICIO_TELEP, kMidAir);
  corridor.step();
  EXPECT_EQ(corridor.form().id, TELEP);
  EXPECT_EQ(corridor.count(TELEP_INVISIBLE), 1);
  corridor.put(C_FINAL_TELEP, kMidAir);
  corridor.step();
  // Neither a form nor the hidden partner is left in play; the two waiting pieces have taken their
  // places. An empty field like this must not count as a death.
  EXPECT_EQ(corridor.count(kForms | TELEP_INVISIBLE), 0);
  EXPECT_EQ(corridor.count({INICIO_TELEP, INICIO_TELEP_INVISIBLE}), 2);
  EXPECT_EQ(corridor.game.progress.deaths, 0);
}

TEST(SpeedPortals, SetTheWholeLevelAndTheMarkerEvenForTheSmallestFormAtTheHighestSpeed) {
  for (const auto& [portal, speed, marker] : {std::tuple{O_VELOCIDAD_XMITAD, 11, CONTINUA_0},
                                              {O_VELOCIDAD_X1, 15, CONTINUA_1},
                                              {O_VELOCIDAD_X2, 23, CONTINUA_2},
                                              {O_VELOCIDAD_X3, 31, CONTINUA_3},
                                              {O_VELOCIDAD_X4, 41, CONTINUA_4}}) {
    // At 41 a step, the 41 phases try every whole offset between two steps. With phase 40, the
    // portal starts 90 ahead and would reach 49, 8 and -33, so four steps are enough to pass the
    // form.
    for (int phase = 0; phase < 41; ++phase) {
      Corridor corridor(O_MINI_WAVE);
      // A marker that differs from the result in all but one row, so the portal has to replace it.
      corridor.put(CONTINUA_3, {});
      // Far from the portal and the form, this piece shows that the speed reaches the whole level.
      corridor.put(O_ORBE_NEGRO, {5000, 0});
      corridor.put(portal, {kPlayerX + 50 + phase, 240});
      corridor.the(portal).speed.x = -41;
      corridor.step(4);
      EXPECT_EQ(corridor.the(O_ORBE_NEGRO).speed.x, -speed) << portal;
      EXPECT_EQ(corridor.the(kSpeedMarkers).id, marker);
    }
  }
}

}  // namespace
}  // namespace rebote
