/*
 * Checks what a form does when it meets something: hazards, pads, orbs, its twin, or the objects
 * that start or remove it. Most tests put a form between a ground and a ceiling, lay pieces over
 * it, step the game, and then look at its speed and class or at the deaths. Upward speeds are
 * negative. A piece that is brought is placed by where the form is at that moment, so the form has
 * to be there first.
 */
#include "forms/corridor.h"

namespace rebote {
namespace {

// Hazards are counted from one, so 6 means the class five after O_ENEMIGO_01. This holds while
// their ids follow one another without a gap.
ClassSet hazards(std::initializer_list<int> numbers) {
  ClassSet set;
  for (int n : numbers) set.insert(after(O_ENEMIGO_01, n - 1));
  return set;
}

TEST(Forms, DieOnTheirOwnHazardsAlone) {
  // Each row gives the hazards that do kill its forms, not those that are spared. A form in no row
  // must die on the whole of kHazards, and for a form in two rows the later one counts, since the
  // loop below overwrites.
  const std::pair<ClassSet, ClassSet> exceptions[] = {
      {{O_WAVE, O_MINI_WAVE, O_MINI_ANTIWAVE, O_NAVE, O_ANTINAVE}, kHazards - O_ENEMIGO_02},
      {O_EYES, hazards({1, 5, 6, 7, 8, 9, 10})},
      {TELEP, hazards({5, 6, 7, 9, 10, 11})},
      {kHoldStates, hazards({5, 6, 7, 8, 9, 10})},
      {O_NEGRO_MINI_ANTIBALL, hazards({6, 7, 8})},
      {kInertForms | TELEP_INVISIBLE, {}},
  };
  for (ClassId form : kForms | kHoldStates | TELEP_INVISIBLE) {
    ClassSet fatal = kHazards;
    for (const auto& [forms, set] : exceptions) fatal = forms.contains(form) ? set : fatal;
    for (ClassId hazard : kHazards) {
      Corridor corridor(form);
      corridor.put(hazard, kMidAir, {200, 200});
      corridor.step();
      EXPECT_EQ(corridor.count(O_MUERTE), fatal.contains(hazard)) << form << " on " << hazard;
    }
  }
}

TEST(Forms, DieOnceOnTwoHazardsWithTheirOwnFirework) {
  const std::pair<ClassId, Colour> cases[] = {{O_BALL, 11148408}, {O_MINI_ANTIBALL, 255}, {O_EYES, 16711935}};
  for (const auto& [form, colour] : cases) {
    Corridor corridor(form);
    // Both hazards are in place before the step and strike in the same one, yet the death and the
    // firework must come once.
    corridor.bring(O_ENEMIGO_06);
    corridor.bring(O_ENEMIGO_07);
    corridor.step();
    EXPECT_EQ(corridor.game.progress.deaths, 1);
    EXPECT_EQ(corridor.count(form), 0);
    EXPECT_THAT(corridor.game.world.effects, testing::ElementsAre(testing::Field(&Effect::colour, colour)));
  }
}

TEST(Waves, TakeTheirTwinAlongInDeathButNotWhenRemoved) {
  const struct {
    ClassId piece;
    int deaths;
    int twins_left;
  } cases[] = {{O_PISO_03, 1, 0}, {O_DESTRUYE_PERSONAJE, 0, 1}};
  for (const auto& [piece, deaths, twins_left] : cases) {
    Corridor corridor(O_MINI_WAVE, {kPlayerX, 100});
    corridor.put(O_MINI_ANTIWAVE, {kPlayerX, 380});
    // A wave of another class at the twin's own place. It has to stay in both cases, so a death
    // takes O_MINI_ANTIWAVE along and not whatever stands there.
    corridor.put(O_ANTIWAVE, {kPlayerX, 380});
    corridor.put(piece, {kPlayerX, 100}, {200, 40});
    corridor.step();
    EXPECT_EQ(corridor.game.progress.deaths, deaths);
    EXPECT_EQ(corridor.count(O_MINI_WAVE), 0);
    EXPECT_EQ(corridor.count(O_MINI_ANTIWAVE), twins_left);
    EXPECT_EQ(corridor.count(O_ANTIWAVE), 1);
  }
}

TEST(Forms, AreThrownByPadsAndByOrbsUnderAHeldInput) {
  const struct {
    ClassId form;
    ClassId piece;
    double speed;
    ClassId becomes = form;
  } cases[] = {
      {O_BALL, O_SALTO_LARGO, -50},
      {O_BALL, O_ORBE_MORADO, 30},
      {O_ANTIBALL, O_SALTO_OBLIGATORIO_ABAJO, -40},
      {O_ANTIBALL, O_ORBE_VERDE, -30, O_BALL},
      {O_MINI_BALL, O_ORBE_AMARILLO, -32},
      {O_MINI_ANTIBALL, O_ORBE_AMARILLO, 35},
      {O_MINI_ANTIBALL, O_SALTO_GRAVEDAD, 35, O_MINI_BALL},
      {O_STAR, O_ORBE_AZUL, -35, O_ANTIBALL},
      {O_BALL_GRAVITY, O_ORBE_VERDE, 30, O_ANTIBALL_GRAVITY},
      {O_ANTIBALL_GRAVITY, O_SALTO_NORMAL, 30},
      {O_ROBOT, O_ORBE_AZUL, -35, O_ANTIROBOT},
      {O_ANTIROBOT, O_SALTO_CORTO, 20},
      {O_ANTIROBOT_VUELA, O_SALTO_CORTO, -75},
      {O_ANTINAVE, O_ORBE_MORADO, 25},
      {O_ARA_A, O_SALTO_NORMAL, -75},
      {O_ANTIARA_A, O_SALTO_NORMAL, 40},
      {O_ARA_A, O_SALTO_GRAVEDAD, 25, O_ANTIARA_A},
  };
  for (const auto& [form, piece, speed, becomes] : cases) {
    Corridor corridor(form);
    corridor.bring(piece);
    // A pad throws at a touch, while an orb also needs an input.
    if (kOrbs.contains(piece)) corridor.down(Button::up);
    corridor.step();
    EXPECT_EQ(corridor.form().speed.y, speed) << form << " on " << piece;
    EXPECT_EQ(corridor.form().id, becomes) << form << " on " << piece;
    // An orb that was used leaves one O_ORBE_NEGRO, and a pad leaves none.
    EXPECT_EQ(corridor.count(O_ORBE_NEGRO), kOrbs.contains(piece));
  }
}

TEST(Forms, PassThePadsAndOrbsThatAreNotTheirs) {
  const ClassSet all = kPads | kOrbs;
  const std::pair<ClassSet, ClassSet> cases[] = {
      {ClassSet::range(O_UFO, O_MINI_ANTIUFO) | ClassSet::range(O_MINI_BALL_GRAVIT, O_MINI_ANTIWAVE) | O_EYES,
       all},
      {O_STAR, {O_SALTO_OBLIGATORIO_ARRIBA, O_SALTO_OBLIGATORIO_ABAJO, O_ORBE_MORADO}},
      {O_BALL_GRAVITY, {O_SALTO_GRAVEDAD, O_SALTO_LARGO, O_ORBE_AZUL, O_ORBE_ROSA, O_ORBE_BLANCO}},
      {O_ROBOT, {O_SALTO_GRAVEDAD, O_SALTO_LARGO, O_ORBE_ROSA, O_ORBE_ROJO}},
      {kSpiders | O_ROBOT_VUELA, kOrbs},
      {O_NAVE, all - O_ORBE_MORADO},
      {O_BALL, O_ORBE_NEGRO},
  };
  for (const auto& [forms, pieces] : cases) {
    for (ClassId form : forms) {
      Corridor among_pieces(form);
      for (ClassId piece : pieces) among_pieces.bring(piece);
      among_pieces.down(Button::up);
      // The second corridor has neither pieces nor input, so equal strides show that neither had
      // an effect. The count below shows that the pieces are all still there as well.
      EXPECT_EQ(among_pieces.strides(2), Corridor(form).strides(2)) << form;
      EXPECT_EQ(among_pieces.count(pieces), pieces.size()) << form;
    }
  }
}

TEST(Orb, WaitsForAnInputAndActsOnce) {
  Corridor corridor(O_BALL);
  corridor.put(O_ORBE_ROSA, kMidAir, {400, 300});
  corridor.step(2);
  corridor.down();
  corridor.step();
  // The strides differ by the ball's gravity alone: -15.8 + 4.2 = -11.6. The orb still covers the
  // ball and the button is still down, so a second throw would show here.
  EXPECT_THAT(corridor.strides(2), are_about({-15.8, -11.6}));
}

TEST(Pad, ThrowsABallThatLandsInTheSameStep) {
  Corridor corridor(O_ANTIBALL);
  corridor.settle();
  corridor.bring(O_SALTO_NORMAL);
  corridor.step();
  EXPECT_EQ(corridor.form().speed.y, 40);
}

TEST(RedOrb, CarriesThePlayerUntilTheInputIsLetGoAndThenFlipsIt) {
  const struct {
    ClassId form;
    Button button;
    double creep;
    ClassId released;
  } cases[] = {
      {O_BALL, Button::left, 2, O_ANTIBALL},
      {O_STAR, Button::up, 0, O_ANTIBALL},
      {O_ANTIBALL, Button::left, 2, O_BALL},
      {O_MINI_BALL, Button::left, 2, O_MINI_ANTIBALL},
      {O_MINI_ANTIBALL, Button::up, 0, O_MINI_BALL},
      {O_BALL_GRAVITY, Button::left, 0, O_ANTIBALL_GRAVITY},
      {O_ANTIBALL_GRAVITY, Button::left, 0, O_BALL_GRAVITY},
  };
  for (const auto& [form, button, creep, released] : cases) {
    Corridor corridor(form);
    corridor.put(O_ORBE_ROJO, {kPlayerX + 25, 250});
    corridor.down(button);
    corridor.step(6);
    // The first of the six steps takes the form to 15 left of the orb and to its height, and the
    // other five creep. With left held, 10 - 5 * 2 = 0 puts it at kPlayerX; on the up arrow it
    // stays at kPlayerX + 10.
    EXPECT_EQ(corridor.form().position, (Point{kPlayerX + 10 - 5 * creep, 250})) << form;
    corridor.up(button);
    corridor.step();
    EXPECT_EQ(corridor.form().id, released) << form;
    EXPECT_EQ(corridor.form().speed.x, 0) << form;
  }
}

TEST(Forms, ShowTheChosenSkinInTheStepOfASwap) {
  Corridor corridor(O_MINI_BALL_GRAVIT);
  corridor.game.progress.player[6] = 5;
  corridor.down();
  corridor.step();
  // The press turns the form into its opposite, which must wear the chosen look in that same step
  // and not one step later.
  EXPECT_EQ(name_of(corridor.form().sprite), "S_MINI_ANTIBALL_GRAVITY_06");
}

TEST(Trails, NeverPileUp) {
  constexpr ClassSet kTrails = ClassSet::range(O_ESTELA_BALL, O_ESTELA_ANTIWAVE);
  ClassSet seen;
  for (ClassId form : kForms | kHoldStates) {
    Playground game;
    game.put(O_KILL_LINE, {-100, 0}, {200, 1e6});
    game.put(form, kMidAir);
    game.step(100);
    EXPECT_LE(game.count(kTrails), 14) << form;
    for (const Instance& piece : game.all(kTrails)) seen.insert(piece.id);
  }
  // Without this, a trail that is never made would keep within the limit above unnoticed.
  EXPECT_EQ(seen, kTrails);
}

TEST(StartObjects, ShareOutTheAppearanceObjects) {
  Playground game;
  game.put(O_INICIA_MINI_WAVE_, kMidAir);
  game.put(O_INICIA_ANTI_MINI_WAVE, kMidAir);
  game.put(O_APARECE_PERSONAJE, kMidAir);
  game.step();
  EXPECT_EQ(game.the(kForms).id, O_MINI_WAVE);
  // One appearance object serves one start object, here the one put first, and the other goes on
  // waiting.
  EXPECT_EQ(game.count(O_INICIA_ANTI_MINI_WAVE), 1);
}

TEST(TapTarget, GoesUnderAHeldTouchOrElseKills) {
  for (double y : {240, 100}) {
    Corridor corridor(O_CUBE);
    corridor.put(O_KILL_LINE, {-100, 240}, {200, 480});
    corridor.put(O_BOLAS_APRETAR, {500, 240});
    corridor.point({300, y});
    corridor.down();
    corridor.step(31);
    EXPECT_EQ(corridor.count(O_BOLAS_APRETAR), 0);
    // The target is gone after 31 steps either way, so the deaths tell whether the touch was at
    // its height, 240, or missed it.
    EXPECT_EQ(corridor.game.progress.deaths, y == 240 ? 0 : 1);
  }
}

}  // namespace
}  // namespace rebote
