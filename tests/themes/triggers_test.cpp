/*
 * Lets a player's form meet the triggers that change colours, backgrounds, the view's angle,
 * overlays and glows, and checks what each leaves behind. A touch puts form and trigger on the
 * same spot for one step and then takes the form away, so that later steps are free of it. Some
 * triggers are used up and others stay, which is why tests remove them or start from a blank room.
 */
#include "runtime/stage.h"
#include "support/playground.h"
#include "themes/tints.h"

namespace rebote {
namespace {

using testing::Each;
using testing::Field;

constexpr Point kPlayer = {200, 240};

class Triggers : public testing::Test, public Playground {
 protected:
  // One step in which the form meets the trigger. The form is taken away afterwards; the trigger is left.
  void touch(ClassId trigger, ClassId form = O_BALL) {
    put(form, kPlayer);
    put(trigger, kPlayer);
    step();
    // All forms and hold states go, not just the one that was put, so nothing is left to set off
    // the next trigger. The form is named as well because it may belong to neither set.
    remove(kForms | kHoldStates | form);
  }
  void remove(const ClassSet& ids) { Stage(game.world, game.progress, host()).destroy_all(ids); }
  // Goes by the sprite shown now, and needs exactly one such instance.
  void finish_pass(ClassId id) { step(shipped_rules().resources.pass_length(the(id).sprite)); }
};

TEST_F(Triggers, EachFamilyAnswersItsOwnForms) {
  // TELEP_INVISIBLE is tried along with the forms although no family answers it.
  const ClassSet candidates = kForms | kHoldStates | TELEP_INVISIBLE;
  const ClassSet odd_ones = kInertForms | O_STAR;
  const ClassSet gravity_holds = {O_NEGRO_BALL_GRAVITY, O_NEGRO_ANTIBALL_GRAVITY};
  const struct {
    ClassSet triggers;
    ClassSet ignored;
  } families[] = {
      {O_TEMA_ROJO, kHoldStates | O_MINI_ANTIWAVE},
      {ClassSet::range(O_TEMA_MORADO, O_TEMA_AMARILLO), kHoldStates | odd_ones | O_MINI_ANTIWAVE},
      {ClassSet::range(O_FONDO_ROJO, O_FONDO_RAYAS), kHoldStates | odd_ones},
      {ClassSet::range(O_EFECTO_000, O_EFECTO_003), gravity_holds | odd_ones | O_MINI_ANTIWAVE},
      {O_EFECTO_004, gravity_holds | odd_ones | O_MINI_ANTIWAVE | kSpiders},
      {ClassSet::range(O_RESPLANDOR, O_RESPLADOR_X3), gravity_holds | odd_ones},
      {ClassSet::range(O_ROTACION_90, O_ROTACION_360), kHoldStates},
      {{O_EFECTO_005, O_ROTACION_CONTINUA}, candidates},
  };
  for (const auto& [triggers, ignored] : families) {
    for (ClassId trigger : triggers) {
      for (ClassId form : candidates) {
        // A new room for every pair, so that no trigger or zone of the last pair can be mistaken
        // for a result.
        blank({{.id = kCyanZone}});
        touch(trigger, form);
        // Noted before the second touch. A trigger has fired if it is used up or if it took the
        // cyan zone away.
        const bool fired = count(trigger) == 0 || count(kCyanZone) == 0;
        // The lasting overlay trigger leaves no mark but on an overlay.
        put(O_EFECTO_01, kViewCentre);
        // The overlay starts with no sprite, so any sprite after this touch is the trigger's
        // doing.
        touch(trigger, form);
        EXPECT_EQ(fired || the(O_EFECTO_01).sprite != SpriteId::none,
                  !ignored.contains(form) && form != TELEP_INVISIBLE)
            << trigger << " and " << form;
      }
    }
  }
}

TEST_F(Triggers, NoneIsMissedAtTopSpeedAlongEitherEdgeOfTheCorridor) {
  for (double y : {70, 410}) {
    // The trigger moves 41 a step, so 41 starting points one apart try every way it can fall
    // around the form. Six steps take it 246 to the left, from 300 to 54 at the first phase, well
    // past the form at 200. The form is only 1 wide and high, which leaves the trigger's own size
    // to make the contact.
    for (int phase = 0; phase < 41; ++phase) {
      blank({{.id = O_CUBE, .position = {kPlayer.x, y}, .size = {1, 1}},
             {.id = O_ROTACION_180, .position = {300.0 + phase, 240}}});
      the(O_ROTACION_180).set_motion(kLeft, 41);
      step(6);
      EXPECT_EQ(game.world.view_angle.value, 180) << y << ' ' << phase;
    }
  }
}

TEST_F(Triggers, EachThemeRecoloursTheWholeLevelOverTheLastOne) {
  const struct {
    ClassId theme;
    std::uint32_t pieces, particles, bars;
  } looks[] = {
      {O_TEMA_ROJO, 0xff0000, 0xff0000, 0xff0000},     {O_TEMA_MORADO, 0x8000ff, 0x8000ff, 0x8000ff},
      {O_TEMA_ROSA, 0xff00ff, 0x8000ff, 0x8000ff},     {O_TEMA_AZUL, 0x0080ff, 0x004080, 0x0080ff},
      {O_TEMA_VERDE, 0x80ff00, 0xffff80, 0xffff00},    {O_TEMA_NEGRO, 0xc0c0c0, 0xc0c0c0, 0x808080},
      {O_TEMA_AMARILLO, 0xffff80, 0xffff80, 0xffff00},
  };
  const ClassSet tinted = {O_PISO_01, O_ENEMIGO_15, O_DECO_OSCURO_10};
  const ClassSet plain = {O_PISO_04, O_C_PISO_10, O_ENEMIGO_03, O_DECO_BASICO_01};
  // Far ahead of the view, to show that a theme reaches pieces that are not yet on the screen.
  for (ClassId piece : tinted | plain) put(piece, {20'000, 400});
  for (ClassId id : {kCyanZone, kGreyZone, object350, BARRA_QUIETA}) put(id, kViewCentre);

  for (const auto& look : looks) {
    SCOPED_TRACE(name_of(look.theme));
    touch(look.theme);
    // One more step, so that the particle and the bar have met the zone as the theme left it.
    step();
    EXPECT_THAT(all(tinted), Each(Field(&Instance::blend, from_rgb(look.pieces))));
    EXPECT_THAT(all(plain), Each(Field(&Instance::blend, kWhite)));
    EXPECT_EQ(the(object350).blend, from_rgb(look.particles));
    EXPECT_EQ(the(BARRA_QUIETA).blend, from_rgb(look.bars));
    EXPECT_EQ(count(look.theme), 1);
    // A theme trigger is not used up, so it has to go before the next one is tried.
    remove(look.theme);
  }
}

TEST_F(Triggers, BackgroundsAreNumberedInOrderAndEndWithTheRoom) {
  // Background 1 is also what a blank room has. It comes after 11 here, so that it can only be the
  // trigger that set it.
  for (const auto& [trigger, background] :
       {std::pair{O_FONDO_RAYAS, 11}, {O_FONDO_ROJO, 1}, {O_FONDO_CIELO, 6}, {O_FONDO_NEGRO, 8}}) {
    touch(trigger);
    EXPECT_EQ(game.world.background.value, background);
  }
  blank();
  EXPECT_EQ(game.world.background.value, 1);
}

TEST_F(Triggers, TheViewsAngleIsSetAndNotAddedTo) {
  // The first trigger comes twice, because adding would give 180 the second time.
  for (const auto& [trigger, angle] : {std::pair{O_ROTACION_90, 90},
                                       {O_ROTACION_90, 90},
                                       {O_ROTACION_180, 180},
                                       {O_ROTACION_270, 270},
                                       {O_ROTACION_360, 0}}) {
    touch(trigger);
    EXPECT_EQ(game.world.view_angle.value, angle);
  }
}

TEST_F(Triggers, EveryOverlayStartsTheAnimationAfresh) {
  blank({{.id = O_EFECTO_01}, {.id = O_EFECTO_01}});
  // O_EFECTO_002 comes twice: the sprite stays the same, and only the start time shows that the
  // animation began again.
  for (const auto& [trigger, sprite] : {std::pair{O_EFECTO_001, sprite455},
                                        {O_EFECTO_002, sprite459},
                                        {O_EFECTO_002, sprite459},
                                        {O_EFECTO_003, sprite458},
                                        {O_EFECTO_000, sprite465}}) {
    touch(trigger);
    EXPECT_THAT(all(O_EFECTO_01), Each(Field(&Instance::sprite, sprite)));
    EXPECT_THAT(all(O_EFECTO_01), Each(Field(&Instance::animation_start, game.world.clock)));
  }
}

TEST_F(Triggers, TheLastingTriggerHoldsTheOverlayBackUntilTheFormHasPassed) {
  blank({{.id = O_EFECTO_01},
         {.id = O_BALL, .position = kPlayer},
         {.id = O_EFECTO_004, .position = kPlayer, .size = {90, 2000}}});
  // While they touch, the start is moved up to the clock at every step, so the animation stays at
  // its beginning. Once the form has passed, the clock runs ahead of it.
  step(3);
  EXPECT_EQ(the(O_EFECTO_01).sprite, sprite455);
  EXPECT_EQ(the(O_EFECTO_01).animation_start, game.world.clock);
  step(8);
  EXPECT_LT(the(O_EFECTO_01).animation_start, game.world.clock);
  EXPECT_EQ(count(O_EFECTO_004), 1);
}

TEST_F(Triggers, APulseIsNeitherRestartedNorQueued) {
  put(O_RESPLANDOR_X1, kViewCentre);
  touch(O_RESPLANDOR);
  const int length = shipped_rules().resources.pass_length(the(O_RESPLANDOR_X2).sprite);
  EXPECT_GE(length, kStepsPerSecond / 3) << "more than three flashes a second";

  touch(O_RESPLANDOR);
  // The second touch took one step of the pulse. For a length of 20 that is 1 + 18 steps with the
  // glow still on, and the next step, the 20th, ends it. A restart or a second pulse would keep it
  // lit. The trigger is used up all the same.
  step(length - 2);
  EXPECT_EQ(count(O_RESPLANDOR_X2), 1);
  step();
  EXPECT_EQ(count(O_RESPLANDOR_X1), 1);
  EXPECT_EQ(count(O_RESPLANDOR), 0);
}

TEST_F(Triggers, TheSecondGlowStaysLitUntilABurstPutsItOut) {
  put(O_RESPLADOR_X2_INICIA, kViewCentre);
  touch(O_RESPLADOR_X3);
  touch(O_RESPLANDOR);
  // object427 outlasts both another trigger and a whole pass of its animation.
  finish_pass(object427);
  ASSERT_EQ(count(object427), 1);

  touch(O_RESPLADOR_X2);
  // The burst lasts for one pass and then falls back to the unlit start.
  finish_pass(O_RESPLAOR_X2_ENTRA);
  ASSERT_EQ(count(O_RESPLADOR_X2_INICIA), 1);

  touch(O_RESPLADOR_X2);
  ASSERT_EQ(count(O_RESPLAOR_X2_ENTRA), 1);
  // Comes while the burst is still running, and the glow that follows must last.
  touch(O_RESPLADOR_X3);
  step(60);
  EXPECT_EQ(count(object427), 1);
}

}  // namespace
}  // namespace rebote
