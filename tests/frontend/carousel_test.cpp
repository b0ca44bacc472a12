/*
 * Checks the main menu's row of buttons: what the arrows bring into view, how buttons slide and
 * turn back, and which room or message a button leads to. The fixture enters the main menu and
 * reads the screen as ids sorted by position, so a page is compared as a row from left to right.
 * Tests of single buttons build a fresh Screens for each case, because a click may change the
 * room.
 */
#include "frontend/screens.h"

namespace rebote {
namespace {

using testing::ElementsAre;

class Carousel : public testing::Test, public Screens {
 protected:
  Carousel() { enter(R_MENU_PRINCIPAL); }

  // Waits out the slide, so that the next click or reading meets resting buttons. Tests of a slide
  // in progress call click and step themselves.
  void turn(ClassId arrow) {
    click(arrow);
    step(kStepsToSettle);
  }

  // From left to right.
  std::vector<ClassId> in_view(const ClassSet& ids) const {
    std::vector<Instance> found = all(ids);
    // Buttons of other pages live on beyond the edges of the view, so a page is told by position
    // and not by which instances exist.
    std::erase_if(found, [](const Instance& instance) { return !instance.box().overlaps(kViewBox); });
    std::ranges::sort(found, {}, [](const Instance& instance) { return instance.position.x; });
    std::vector<ClassId> classes;
    for (const Instance& instance : found) classes.push_back(instance.id);
    return classes;
  }

  std::vector<ClassId> row() const {
    return in_view(ClassSet::range(O_PLAY_INICIA, O_SOPORTE_TERMINA) |
                   ClassSet::range(o_cambia_de_1_a_2, o_cambia_de_3_a_2) | o_cambia_de_2_a_1);
  }
};

TEST_F(Carousel, OneReleaseTurnsOnePageAndTheEndsDoNotWrap) {
  const std::vector<ClassId> second = {o_cambia_de_2_a_1,       O_YOUTLEVELS_PLAY, O_GAMEPLAYS_PLAY,
                                       O_ESPECIAL_EDITION_PLAY, O_MUSICA_PLAY,     o_cambia_de_2_a_3};
  // The second round starts from slid buttons, and not from resting ones.
  for (int round = 0; round < 2; ++round) {
    turn(o_cambia_de_1_a_2);
    EXPECT_EQ(row(), second);
    turn(o_cambia_de_2_a_3);
    // A click on the arrow at the end must leave the third page in place.
    turn(O_INSIBLE_CAMBIO_XD);
    EXPECT_THAT(row(), ElementsAre(o_cambia_de_3_a_2, O_COMUNIDAD_PLAY, O_MORE_GAMES_PLAY, O_UPDATE_PLAY,
                                   O_SOPORTE_PLAY, O_INSIBLE_CAMBIO_XD));
    turn(o_cambia_de_3_a_2);
    EXPECT_EQ(row(), second);
    turn(o_cambia_de_2_a_1);
    turn(O_INSIBLE_CAMBIO_XD);
    EXPECT_THAT(row(), ElementsAre(O_INSIBLE_CAMBIO_XD, O_PLAY_PLAY, O_EDITAR_PLAY, O_TUTORIALES_PLAY,
                                   O_TROFEOS_PLAY, o_cambia_de_1_a_2));
  }
}

TEST_F(Carousel, ButtonsSlideAtTheirOwnSpeedsAndStopOnTheirSlots) {
  turn(o_cambia_de_1_a_2);
  EXPECT_EQ(the(O_PLAY_TERMINA).position, (Point{975, 175}));
  click(o_cambia_de_2_a_1);
  // The click has made one move already, so seven more steps give eight: 975 - 520 = 455 and 975 -
  // 680 = 295.
  step(7);
  EXPECT_EQ(the(O_TUTORIALES_PLAY).position.x, 975 - 8 * 65);
  EXPECT_EQ(the(O_PLAY_PLAY).position.x, 975 - 8 * 85);
  // Neither distance is a multiple of its speed (525 by 65, 875 by 85). A full move from 455 would
  // reach 390, so the button has to be stopped at 450.
  step(kStepsToSettle);
  EXPECT_EQ(the(O_TUTORIALES_PLAY).position, (Point{450, 175}));
  EXPECT_EQ(the(O_PLAY_PLAY).position, (Point{100, 175}));
}

TEST_F(Carousel, ASwitchInMidSlideTurnsTheButtonsWhereTheyAre) {
  click(o_cambia_de_1_a_2);
  step(2);
  click(o_cambia_de_2_a_1);
  // Four moves out and one back: 100 + 340 - 85 = 355. A slide restarted from the far slot would
  // count from 975 instead.
  EXPECT_EQ(the(O_PLAY_PLAY).position.x, 100 + 4 * 85 - 85);
}

TEST_F(Carousel, TheFireworksStayOnTheWire) {
  for (ClassId bouncer : {object292, object300}) {
    int turns = 0;
    for (int i = 0; i < 1000; ++i) {
      const double before = the(bouncer).speed.x;
      step();
      // Negation is exact for doubles, so == is enough. A bouncer at rest would count at every
      // step, as 0 == -0, and break the upper bound; one that never turned would break the lower.
      turns += the(bouncer).speed.x == -before;
    }
    EXPECT_THAT(turns, testing::AllOf(testing::Ge(4), testing::Le(6))) << bouncer;
  }
}

TEST(MenuButtons, LeadToTheSameRoomInEveryState) {
  constexpr std::pair<ClassId, RoomId> kCases[] = {
      {O_PLAY_INICIA, MENU_LULLABY},
      {O_EDITAR_INICIA, R_SELECTOR_DE_BOLAS},
      {O_TUTORIALES_INICIA, R_INFO_DE_MI},
      {O_TROFEOS_INICIA, R_CHALLENGES_01},
      {O_YOURLEVELS_INICIA, R_THOPHIES},
      {O_GAMEPLAYS_INICIA, R_VIDEOS_01},
      {O_ESPECIAL_EDITION_INICIA, R_DEDICATION_01},
      {O_COMUNIDAD_INICIA, R_SPECIAL_EDITION},
      {O_MORE_GAMES_INICIA, R_MUSIC_01},
      {O_UPDATE_INICIA, R_UPDATE},
      {O_SOPORTE_INICIA, R_SUPPORT},
  };
  for (const auto& [at_rest, room] : kCases) {
    // The range takes in three consecutive ids, the forms of one button, so 11 rows make 33 cases.
    for (ClassId button : ClassSet::range(at_rest, after(at_rest, 2))) {
      Screens player;
      player.game.progress.pacman = kLevelCount;
      // A sliding button has moved on by the time of the release, so the pointer follows it.
      player.put(button, {600, 175});
      player.down();
      player.step();
      const Point at = player.the(button).position;
      player.point({at.x + 1, at.y + 1});
      player.up();
      player.step();
      EXPECT_EQ(player.room(), room) << button;
    }
  }
}

TEST(MenuButtons, GatesCountLevelsButTheRestingChallengesButtonOnlyWarns) {
  // The pairs 9 and 10, 15 and 16 stand on both sides of a gate. O_TROFEOS_INICIA shows its
  // message at 0 levels and enters the room all the same.
  const struct {
    ClassId button;
    int levels;
    RoomId room;
    std::vector<std::string> events;
  } cases[] = {
      {O_TUTORIALES_INICIA, 9, R_MENU_PRINCIPAL, {"message:10 LEVELS"}},
      {O_TUTORIALES_PLAY, 9, R_MENU_PRINCIPAL, {"message:10 LEVELS"}},
      {O_TUTORIALES_PLAY, 10, R_INFO_DE_MI, {}},
      {O_TROFEOS_INICIA, 0, R_CHALLENGES_01, {"message:IMPOSIBLE...."}},
      {O_TROFEOS_PLAY, 15, R_MENU_PRINCIPAL, {"message:COMPLETE GAME"}},
      {O_TROFEOS_PLAY, 16, R_CHALLENGES_01, {}},
  };
  for (const auto& c : cases) {
    Screens player;
    player.game.progress.pacman = c.levels;
    player.enter(R_MENU_PRINCIPAL);
    // A freshly entered menu lacks the sliding forms. One page on and back brings them in, and the
    // wait lets them come to rest.
    if (player.count(c.button) == 0) {
      player.click(o_cambia_de_1_a_2);
      player.click(o_cambia_de_2_a_1);
      player.step(kStepsToSettle);
    }
    player.click(c.button);
    EXPECT_EQ(player.room(), c.room) << c.button << " at " << c.levels;
    EXPECT_EQ(player.take_events(), c.events) << c.button << " at " << c.levels;
  }
}

}  // namespace
}  // namespace rebote
