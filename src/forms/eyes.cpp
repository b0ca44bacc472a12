#include "forms/families.h"
#include "forms/mechanics.h"
#include "runtime/handlers.h"

namespace rebote {
namespace {

constexpr double kEyesSpeed = 50;
constexpr ClassSet kEyesFloors = {O_C_PISO_02, O_C_PISO_04};
constexpr ClassSet kEyesHazards = kFiercestHazards | O_ENEMIGO_01;

void steer(Actor eyes, double vertical_speed, SpriteId look) {
  eyes->speed = {0, vertical_speed};
  eyes.show(look);
}

void rise(Actor eyes) { steer(eyes, -kEyesSpeed, S_EYES_ARRIBA_01); }
void sink(Actor eyes) { steer(eyes, kEyesSpeed, S_EYES_ABAJO_01); }
void rest(Actor eyes) { steer(eyes, 0, S_EYES_NORMAL_01); }

// A finger has no right button, so a hold that began on the down zone stands in for it.
void follow_left_button(Actor eyes) {
  Stage& stage = eyes.stage();
  bool downward = false;
  stage.each(O_EYES_TOUCH_ABAJO, [&](Actor zone) { downward |= zone.is_under(stage.input.hold_start); });
  downward ? sink(eyes) : rise(eyes);
}

Handler all_eyes(void (*act)(Actor)) {
  return [act](Actor zone) { zone.stage().each(O_EYES, act); };
}

}  // namespace

void define_eyes(Classes& classes) {
  define_form(classes, O_EYES, kNormalSize, {}, kNoTrail)
      .on(hold(Button::left), follow_left_button)
      .on(hold(Button::right), sink)
      .on(release(Button::left), rest)
      .on(release(Button::right), rest)
      .on_contact(kEyesFloors, set_vertical_speed(0))
      .on_contact(kEyesHazards, die_with(kMagentaFirework));

  classes.define({O_EYES_TOUCH_ARRIBA, O_EYES_TOUCH_ABAJO})
      .hidden()
      .pinned()
      .on(kReleaseOver, all_eyes(rest));
  classes.define(O_EYES_TOUCH_ARRIBA).on(kPressOver, all_eyes(rise));
  classes.define(O_EYES_TOUCH_ABAJO).on(kPressOver, all_eyes(sink));

  // The eyes were a portal, and glide on with the level until this stops them.
  classes.define(O_EYES_INICIA).hidden().on_contact(O_EYES, [](Actor stopper, Actor eyes) {
    stand_still(eyes);
    stopper.destroy();
  });
}

}  // namespace rebote
