/*
 * Pins down the order and the rules by which the runtime calls handlers. A test defines its own
 * classes, mostly with handlers that write a word into notes, puts instances into a room, steps
 * the game and compares the words or the places reached. The game works on the fixture's own
 * rules, so classes defined after it was built still count.
 */
#include "runtime/handlers.h"
#include "support/playground.h"

namespace rebote {
namespace {

using testing::ElementsAre;

// The numbers matter: the test of partners relies on kB coming before kC.
constexpr ClassId kA{1}, kB{2}, kC{3}, kWall{4};

// The runtime alone, with classes that each test makes up.
class Runtime : public testing::Test {
 protected:
  Runtime() { classes.define(kWall).solid().scenery(); }

  Handler note(std::string what) {
    return [this, what](Actor) { notes.push_back(what); };
  }

  // Comes before the reference and the game that are bound to it. The second room is for the test
  // that changes rooms.
  Rules rules = {.resources = {.rooms = std::vector<Room>(2)}};
  Classes& classes = rules.classes;
  Playground game{rules};
  std::vector<std::string> notes;
};

TEST_F(Runtime, RunsAStepInOrder) {
  // Registered out of order on purpose of the check: the notes can get their order only from the
  // runtime. The step's move carries kA 100 to the right onto kB, so the contact is found after
  // it, and the key comes before the pointer although it was pressed second.
  classes.define(kA)
      .on(Moment::animation_end, note("animation"))
      .on(Moment::end_step, note("end"))
      .on_contact(kB, note("contact after the move"))
      .on(Moment::step, in_turn(note("step"), move(kRight, 100)))
      .on(press(Button::left), note("pointer"))
      .on(press(Button::up), note("key"))
      .on(Moment::begin_step, note("begin"));
  game.put(kA, {});
  game.put(kB, {100, 0});
  game.down();
  game.down(Button::up);
  game.step();
  EXPECT_THAT(notes,
              ElementsAre("begin", "key", "pointer", "step", "contact after the move", "end", "animation"));
}

TEST_F(Runtime, MeetsPartnersByClassNumberUntilItIsSwappedOrGone) {
  for (const Handler& ending : {become(kWall), Handler(destroy_self)}) {
    // Clears the definitions of the round before, which would otherwise clash with those made
    // next.
    classes = {};
    classes.define(kA).on_contact(kC, note("C")).on_contact(kB, in_turn(note("B"), ending));
    // Neither the placing nor the order of registration puts kB first, so its number must. The
    // first kB ends the meetings, and the second kB and kC go unnoticed.
    game.blank({{kC}, {kB}, {kB}, {kA}});
    game.step();
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("B"));
  }
}

TEST_F(Runtime, DeliversAPressOnceThroughASwap) {
  // If the press were delivered again to the new class, kB would turn back into kA and not take
  // its step.
  classes.define(kA).on(press(Button::left), become(kB));
  classes.define(kB).on(press(Button::left), become(kA)).on(Moment::step, note("B steps"));
  game.put(kA, {});
  game.down();
  game.step();
  EXPECT_THAT(notes, ElementsAre("B steps"));
}

TEST_F(Runtime, RunsNoFurtherHandlerOfAMomentOnWhatIsGone) {
  // Within in_turn the second part still runs on what was just destroyed; the separate handler for
  // the same moment does not.
  classes.define(kA).on(Moment::step, in_turn(destroy_self, note("first"))).on(Moment::step, note("second"));
  game.put(kA, {});
  game.step();
  EXPECT_THAT(notes, ElementsAre("first"));
}

TEST_F(Runtime, RefusesAHandlerThatWouldNeverRun) {
  Definition definition = classes.define(kA).on(kPressOver, stand_still).on_contact(kB, stand_still);
  EXPECT_THROW(definition.on(kPressOver, destroy_self), std::logic_error);
  // One class of the list that already has a handler is enough to refuse it, even though kC is
  // new.
  EXPECT_THROW(definition.on_contact({kB, kC}, destroy_self), std::logic_error);
}

TEST_F(Runtime, KeepsWhatTheRoomDidToABoxOnlyInASwapBetweenEqualShapes) {
  constexpr Box kOther = {-5, 0, 5, 20};
  classes.define(kA).on(Moment::step, become(kB));
  // The first swap happens after that step's begin_step, so kB lasts until the next step and can
  // be looked at in between.
  classes.define(kB).on(Moment::begin_step, become(kC));
  classes.define(kC).shape(kOther);
  game.blank({{.id = kA, .size = {300, 0}, .flipped = true}});
  game.step();
  EXPECT_EQ(game.the(kB).shape.width(), 300);
  EXPECT_TRUE(game.the(kB).flipped);
  game.step();
  EXPECT_EQ(game.the(kC).shape, kOther);
  EXPECT_FALSE(game.the(kC).flipped);
}

TEST_F(Runtime, MovesToContactWithoutALimitOnlyIfSomethingIsInTheWay) {
  classes.define(kA).on(Moment::create,
                        in_turn(move(kDown, 1), [](Actor self) { self.move_to_contact(Actor::kNoLimit); }));
  game.blank({{kA}});
  EXPECT_EQ(game.the(kA).position, Point{});
  // The wall is listed first so that it is there when kA is created. Half of each 40 px height
  // lies between the centres at contact, hence 5000 - 40.
  game.blank({{kWall, {0, 5000}}, {kA}});
  EXPECT_EQ(game.the(kA).position, (Point{0, 4960}));
}

TEST_F(Runtime, FindsContactsFarOutsideTheView) {
  classes.define(kA).on_contact(kWall, stand_still);
  game.blank({{kWall, {90'000, 0}}, {kA, {89'000, 0}}});
  game.the(kA).speed.x = 50;
  game.step(40);
  // Nineteen steps of 50 lead to 89,950. The twentieth would end inside the solid wall, so the
  // place is kept from then on.
  EXPECT_EQ(game.the(kA).position.x, 89'950);
}

TEST_F(Runtime, KeepsOrderAndHandlersWhileManyComeAndGo) {
  classes.define(kA).on(Moment::step, [](Actor self) { self.stage().create(kB, {0, 0})->speed.x = 1; });
  classes.define(kB).on_contact(kC, destroy_self);
  game.blank({{kA}, {kC, {50, 0}}});
  game.step(1000);
  std::vector<double> places;
  for (const Instance& piece : game.all(kB)) places.push_back(piece.position.x);
  // A newcomer starts at 0 and has moved 1 by the end of its step. At 10 its right edge touches
  // kC's left at 30, and at 11 it overlaps and is destroyed, so ten remain, oldest first.
  EXPECT_THAT(places, ElementsAre(10, 9, 8, 7, 6, 5, 4, 3, 2, 1));
  // Of a thousand made, the places of those gone must have been given up.
  EXPECT_LT(game.game.world.roster.size(), 100);
}

TEST_F(Runtime, ChangesRoomOnlyAfterTheStepsHandlers) {
  rules.resources.rooms[1].placements = {{kB}};
  // The change is asked for at the start of the step, yet the old room still gets its end_step.
  classes.define(kA).on(Moment::begin_step, go_to(RoomId{1})).on(Moment::end_step, note("old room ends"));
  classes.define(kB).on(Moment::create, note("created")).on(Moment::room_start, note("started"));
  game.put(kA, {});
  game.step();
  EXPECT_THAT(notes, ElementsAre("old room ends", "created", "started"));
  EXPECT_EQ(game.count(kA), 0);
}

}  // namespace
}  // namespace rebote
