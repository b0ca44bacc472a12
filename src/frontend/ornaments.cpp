/*
 * Sets two menu objects moving in opposite directions at the same speed and turns either of them
 * round when it meets O_SOLID_BLOCK; a third object goes once its animation ends.
 */
#include "frontend/ornaments.h"

#include "catalog/classes.h"
#include "runtime/handlers.h"

namespace rebote {
namespace {

constexpr double kBouncerSpeed = 25;

void turn_back(Actor self) { self->speed.x = -self->speed.x; }

}  // namespace

void define_ornaments(Classes& classes) {
  classes.define(object292).on(Moment::create, move(kRight, kBouncerSpeed));
  classes.define(object300).on(Moment::create, move(kLeft, kBouncerSpeed));
  classes.define({object292, object300}).on_contact(O_SOLID_BLOCK, turn_back);

  classes.define(object362).on(Moment::animation_end, destroy_self);
}

}  // namespace rebote
