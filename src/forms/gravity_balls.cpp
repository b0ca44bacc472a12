/*
 * Defines the balls whose button turns gravity instead of jumping, by changing them into their
 * twin. The large pair flips only when standing and also answers some pads and orbs; the small
 * pair flips anywhere and answers none. Falling, landing and dying are set up alike for all four
 * from the table.
 */
#include <optional>

#include "forms/families.h"
#include "forms/mechanics.h"
#include "forms/springs.h"

namespace rebote {
namespace {

struct GravityBall {
  ClassId id;
  ClassId twin;
  Box size;
  Skins skins;
  double gravity;
  // Its speed as it flips. Without it the floor just below would keep the twin's upward gravity off.
  std::optional<double> push_off;
  ClassSet floors = kFloorsAndBlock;
  Trail trail = kNoTrail;
  // Left empty for the small ones, which never get as far as `answer_hold_orb`.
  ClassId hold_state{};
  // The small ones flip in mid-air too, and answer no pad or orb.
  bool flips_anywhere = false;
};

// clang-format off
constexpr GravityBall kGravityBalls[] = {
    {.id = O_BALL_GRAVITY, .twin = O_ANTIBALL_GRAVITY, .size = kNormalSize, .skins = kGravityBallSkins,
     .gravity = 4.2, .push_off = -1, .trail = {O_ESTELA_BALL_GRAVITY}, .hold_state = O_NEGRO_ANTIBALL_GRAVITY},
    {.id = O_ANTIBALL_GRAVITY, .twin = O_BALL_GRAVITY, .size = kNormalSize, .skins = kAntiGravityBallSkins,
     .gravity = -4.2, .push_off = 1, .trail = {O_ESTELA_ANTIBALL_GRAVITY}, .hold_state = O_NEGRO_BALL_GRAVITY},
    {.id = O_MINI_BALL_GRAVIT, .twin = O_MINI_ANTIBALL_GRAVITY, .size = kMiniSize,
     .skins = kMiniGravityBallSkins, .gravity = 3.5, .push_off = -1, .flips_anywhere = true},
    {.id = O_MINI_ANTIBALL_GRAVITY, .twin = O_MINI_BALL_GRAVIT, .size = kMiniSize,
     .skins = kMiniAntiGravityBallSkins, .gravity = -2.5, .floors = kFloors, .flips_anywhere = true},
};
// clang-format on

Handler flip(const GravityBall& ball) {
  // The speed is set before the change, so that the twin starts with it: O_BALL_GRAVITY leaves the
  // floor at -1, upwards, and its twin's gravity of -4.2 carries on from there. Without a
  // `push_off` the vertical speed is left as it was.
  return [push_off = ball.push_off, twin = ball.twin](Actor self) {
    if (push_off) self->speed.y = *push_off;
    self.become(twin);
  };
}

}  // namespace

void define_gravity_balls(Classes& classes) {
  for (const GravityBall& ball : kGravityBalls) {
    Definition form = define_form(classes, ball.id, ball.size, ball.skins, ball.trail)
                          .on(Moment::step, fall_with(ball.gravity))
                          .on_contact(ball.floors, land_within(kShortLanding))
                          .on_contact(kHazards, die_with(kVioletFirework));
    if (ball.flips_anywhere) {
      form.on(press(Button::left), flip(ball));
      // Skips the standing check, the springs and the hold orb below.
      continue;
    }
    form.on(press(Button::left), when_standing(ball.gravity, flip(ball)));
    // Gives each factor its direction from the ball's own gravity, so one list serves both large
    // balls. The green orb pushes along the old gravity, which is away from the floor for the
    // twin.
    const double up = up_against(ball.gravity);
    answer_springs(form, {{O_SALTO_NORMAL, 30 * up},
                          {O_SALTO_CORTO, 20 * up},
                          {O_ORBE_AMARILLO, 30 * up},
                          {O_ORBE_VERDE, -30 * up, ball.twin}});
    answer_hold_orb(form, ball.hold_state);
  }
  // Adds a limit to the two balls that fall downwards, on top of the step handler they got in the
  // loop. Their twins have none.
  classes.define({O_BALL_GRAVITY, O_MINI_BALL_GRAVIT}).on(Moment::step, fall_no_faster_than(40));
}

}  // namespace rebote
