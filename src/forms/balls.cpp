/*
 * Defines the balls, which jump while the button is held and come in pairs of opposite gravity.
 * Each row of the table gives one ball's numbers, `springs_of` derives its answers to pads and
 * orbs from them, and `define_ball` joins both with falling, landing and dying. The star is a
 * changed copy of the ordinary ball and goes through the same function.
 */
#include "forms/families.h"
#include "forms/mechanics.h"
#include "forms/springs.h"
#include "runtime/handlers.h"

namespace rebote {
namespace {

// Speeds and gravity are signed, and y grows downwards: with a gravity of 4.2 a jump is -30, and
// with -4.2 it is 32. Changing the sign of one means changing the others.
struct Ball {
  ClassId id;
  ClassId twin;
  // Belongs to the twin, so that a hold ends with gravity turned: O_BALL goes to O_NEGRO_ANTIBALL,
  // which lets go as O_ANTIBALL.
  ClassId hold_state;
  Box size = kNormalSize;
  Skins skins;
  double gravity;
  double jump;
  double yellow_orb;
  double pink_orb;
  double purple_orb;
  Trail trail = kNoTrail;
  int landing = kShortLanding;
  ClassSet floors;
  Firework firework = kVioletFirework;
};

// clang-format off
constexpr Ball kBall =
    {.id = O_BALL, .twin = O_ANTIBALL, .hold_state = O_NEGRO_ANTIBALL, .skins = kBallSkins,
     .gravity = 4.2, .jump = -30, .yellow_orb = -30, .pink_orb = -20, .purple_orb = 30,
     .trail = {O_ESTELA_BALL}, .landing = 40, .floors = kFloorsAndBlock};

constexpr Ball kBalls[] = {
    kBall,
    {.id = O_ANTIBALL, .twin = O_BALL, .hold_state = O_NEGRO_BALL, .skins = kAntiBallSkins,
     .gravity = -4.2, .jump = 32, .yellow_orb = 30, .pink_orb = 20, .purple_orb = -30,
     .trail = {O_ESTELA_ANTIBALL}, .floors = kFloors},
    {.id = O_MINI_BALL, .twin = O_MINI_ANTIBALL, .hold_state = O_NEGRO_MINI_ANTIBALL,
     .size = kMiniSize, .skins = kMiniBallSkins,
     .gravity = 5.5, .jump = -25, .yellow_orb = -32, .pink_orb = -25, .purple_orb = 32,
     .floors = kFloorsAndBlock, .firework = kRedFirework},
    {.id = O_MINI_ANTIBALL, .twin = O_MINI_BALL, .hold_state = O_NEGRO_MINI_BALL,
     .size = kMiniSize, .skins = kMiniAntiBallSkins,
     .gravity = -5.5, .jump = 25, .yellow_orb = 35, .pink_orb = 25, .purple_orb = -32,
     .floors = kFloors, .firework = kRedFirework},
};
// clang-format on

Springs springs_of(const Ball& ball) {
  // A factor of `up` throws the ball against its gravity, and a negative one along it. The speeds
  // from the table already have their sign. Where the twin is named the ball changes into it, so
  // the green orb's push along the old gravity is a jump for the twin.
  const double up = up_against(ball.gravity);
  return {{O_SALTO_NORMAL, 40 * up},
          {O_SALTO_GRAVEDAD, 35 * up, ball.twin},
          {O_SALTO_CORTO, 20 * up},
          {O_SALTO_LARGO, 50 * up},
          {O_SALTO_OBLIGATORIO_ARRIBA, 40 * up},
          {O_SALTO_OBLIGATORIO_ABAJO, -40 * up},
          {O_ORBE_AMARILLO, ball.yellow_orb},
          {O_ORBE_AZUL, 35 * up, ball.twin},
          {O_ORBE_VERDE, -30 * up, ball.twin},
          {O_ORBE_ROSA, ball.pink_orb},
          {O_ORBE_MORADO, ball.purple_orb},
          {O_ORBE_BLANCO, 50 * up}};
}

Handler jump(const Ball& ball) { return when_standing(ball.gravity, set_vertical_speed(ball.jump)); }

Definition define_ball(Classes& classes, const Ball& ball, const Springs& springs) {
  Definition form = define_form(classes, ball.id, ball.size, ball.skins, ball.trail);
  answer_springs(form, springs);
  answer_hold_orb(form, ball.hold_state);
  return form
      .on(Moment::step, fall_with(ball.gravity))
      // On the hold and not the press, so that a held button keeps the ball bouncing.
      .on(hold(Button::left), jump(ball))
      .on_contact(ball.floors, land_within(ball.landing))
      .on_contact(kHazards, die_with(ball.firework));
}

// A ball that also jumps on the up arrow, and passes the forced pads and the purple orb. Once flipped, it is
// an ordinary ball.
void define_star(Classes& classes) {
  // These are taken out of the list before `define_ball` sees it, as that hands every spring to
  // the form.
  constexpr ClassSet kIgnored = {O_SALTO_OBLIGATORIO_ARRIBA, O_SALTO_OBLIGATORIO_ABAJO, O_ORBE_MORADO};
  // The twin and the hold state are copied too, and both lead to O_ANTIBALL, whose own twin is
  // O_BALL. That is why a flipped star does not come back as one.
  Ball star = kBall;
  star.id = O_STAR;
  star.landing = kShortLanding;
  Springs springs = springs_of(star);
  std::erase_if(springs, [&](const Spring& spring) { return kIgnored.contains(spring.piece); });
  define_ball(classes, star, springs).on(hold(Button::up), jump(star));
}

}  // namespace

void define_balls(Classes& classes) {
  for (const Ball& ball : kBalls) define_ball(classes, ball, springs_of(ball));
  define_star(classes);
}

}  // namespace rebote
