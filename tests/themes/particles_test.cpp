/*
 * Checks how particles, bars and the party pieces that send out confetti behave over time, with
 * positions worked out from speed times steps. The fixture is itself a playground, so the tests
 * place things, step and count directly. Many waits are given in passes, the number of steps that
 * one run of a sprite's animation takes, so they follow the shipped art.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "support/playground.h"
#include "themes/tints.h"

namespace rebote {
namespace {

class Particles : public testing::Test, public Playground {
 protected:
  // Measured on the sprite that the class starts with, not on the one an instance may show later.
  static int pass_of(ClassId id) {
    const Resources& resources = shipped_rules().resources;
    return resources.pass_length(resources.looks[number(id)].sprite);
  }
};

TEST_F(Particles, KeepTheColourOfTheLastZoneTheyCrossed) {
  put(kCyanZone, {600, 240}, {100, 480});
  put(object350, {800, 0});
  the(object350).set_motion(kLeft, 25);
  // At 25 a step the particle is at 700 after 4 steps, short of the zone around 600. After 20 it
  // is at 300, long past it, and still has the colour.
  step(4);
  EXPECT_EQ(the(object350).blend, kWhite);
  step(16);
  EXPECT_EQ(the(object350).blend, from_rgb(0x80ffff));
}

TEST_F(Particles, EndOnTheKillLineWhereBarsDoNot) {
  put(kCyanZone, kViewCentre);
  // Large, because particles choose their own height and O_PARTICULA_01 also moves to the right
  // edge.
  put(O_KILL_LINE, kViewCentre, {900, 500});
  for (ClassId id : kParticles | kBars) put(id, kViewCentre);
  step();
  EXPECT_EQ(count(kParticles), 0);
  EXPECT_EQ(count(kBars), 2);
  EXPECT_EQ(the(HOLI_BARRA_XD).blend, from_rgb(0x00ffff));
}

TEST_F(Particles, OnlyConfettiOutlastsItsAnimation) {
  for (ClassId id : kParticles) {
    blank({{.id = id, .position = kViewCentre}});
    step(pass_of(id) - 1);
    EXPECT_EQ(count(id), 1) << id;
    step();
    EXPECT_EQ(count(id), id == object350 ? 1 : 0) << id;
  }
}

TEST_F(Particles, StartAllOverTheRoomsHeight) {
  for (const auto& [id, x] : {std::pair{object350, 300}, {O_PARTICULA_01, kViewWidth}}) {
    // The height of -50 must not be kept: it would fall in a quarter below 0. With a hundred
    // particles, all four quarters should be met.
    blank(std::vector<Placement>(100, {.id = id, .position = {300, -50}}));
    std::set<double> quarters;
    for (const Instance& particle : all(id)) {
      EXPECT_EQ(particle.position.x, x);
      quarters.insert(std::floor(particle.position.y * 4 / kViewHeight));
    }
    EXPECT_THAT(quarters, testing::ElementsAre(0, 1, 2, 3)) << id;
  }
}

TEST_F(Particles, ABlowerBeyondTheEdgeSendsConfettiAcrossTheRoom) {
  put(O_PARTY_05, {1000, 240});
  step(pass_of(O_PARTY_05));
  // A copy, since the reference does not outlast the next step.
  const Point start = the(object350).position;
  EXPECT_EQ(start.x, 1000);
  step(39);
  // 39 steps of 25 make 975, which takes it from 1000 to 25.
  EXPECT_EQ(all(object350).front().position, (Point{25, start.y}));
  EXPECT_EQ(count(object350), 1 + 39 / pass_of(O_PARTY_05));
}

TEST_F(Particles, EveryCannonSetsOffAllOfThem) {
  for (double x : {0, 10, 20}) put(O_PARTY_10, {x, 0});
  step(pass_of(O_PARTY_10));
  const std::vector<Instance> salvo = all(object350);
  // Three cannons each set off all three, with two shots apiece: 3 * 3 * 2 = 18. A third of them,
  // 6, leave from the same cannon. The speed below is 180 at an angle of 20 degrees.
  ASSERT_EQ(salvo.size(), 18U);
  EXPECT_EQ(std::ranges::count_if(salvo, [](const Instance& shot) { return shot.position.x == 110; }), 6);
  EXPECT_NEAR(salvo[0].speed.x, 169.1, 0.1);
  EXPECT_NEAR(salvo[0].speed.y, -61.6, 0.1);
}

TEST_F(Particles, ThatHaveLeftTheRoomDoNotPileUp) {
  put(O_PARTY_10, {-100, 240});
  step(100 * pass_of(O_PARTY_10));
  // Only the last two shots are left of a hundred rounds.
  EXPECT_EQ(count(object350), 2);

  for (double direction : {kRight, kUp, kLeft, kDown}) {
    blank({{.id = object350, .position = kViewCentre}});
    the(object350).set_motion(direction, 25);
    step(21);
    EXPECT_EQ(count(object350), 0) << direction;
  }
}

TEST_F(Particles, OnlyTheBeadedBarLeadsToTheMenuOnX) {
  const RoomId room = game.world.room;
  put(BARRA_QUIETA, kViewCentre);
  down(Button::x);
  step(2);
  EXPECT_EQ(game.world.room, room);
  put(HOLI_BARRA_XD, kViewCentre);
  // The button is still down from before, so holding it is enough and no new press is needed.
  step();
  EXPECT_EQ(game.world.room, R_MENU_PRINCIPAL);
}

}  // namespace
}  // namespace rebote
