/*
 * Builds the behaviour that the form families share. define_form is define_player plus a contact
 * that destroys the form. Apart from change_form, which acts at once on its actor, the other
 * functions return handlers that keep their numbers by value, so they do not lean on the tables
 * they were built from.
 */
#include "forms/mechanics.h"

#include <algorithm>

#include "catalog/layers.h"
#include "runtime/handlers.h"

namespace rebote {

Definition define_player(Classes& classes, ClassId id, const Box& shape, Skins skins, Trail trail) {
  Definition player = classes.define(id);
  player.shape(shape).layer(layer::kForm);
  wear(player, skins);
  if (trail.speed != 0) {
    player.on(Moment::step, [trail](Actor self) {
      self.stage().create(trail.id, self->position)->set_motion(kLeft, trail.speed);
    });
  }
  return player;
}

Definition define_form(Classes& classes, ClassId id, const Box& shape, Skins skins, Trail trail) {
  return define_player(classes, id, shape, skins, trail).on_contact(O_DESTRUYE_PERSONAJE, destroy_self);
}

// A form that already overlapped something is not moved. Otherwise the offsets -1, 1, -2, 2 and so
// on up to kNormalSize.bottom are tried, and the nearest free one wins, upward first; if none is
// free the form stays put.
void change_form(Actor form, ClassId into) {
  const bool was_free = form.is_free(0, 0);
  form.become(into);
  if (!was_free || form.is_free(0, 0)) return;
  for (int pixels = 1; pixels <= kNormalSize.bottom; ++pixels) {
    for (int dy : {-pixels, pixels}) {
      if (!form.is_free(0, dy)) continue;
      form->position.y += dy;
      return;
    }
  }
}

Handler fall_with(double gravity) {
  return [gravity](Actor self) { self->gravity = self.is_free(0, 1) ? gravity : 0; };
}

Handler fall_no_faster_than(double speed) {
  return [speed](Actor self) { self->speed.y = std::min(self->speed.y, speed); };
}

// Gravity 5 makes `down` 1, the pixel below; -5 makes it -1, the pixel above.
Handler when_standing(double gravity, const Handler& act) {
  return [down = -up_against(gravity), act](Actor self) {
    if (!self.is_free(0, down)) act(self);
  };
}

Handler land_within(int pixels) {
  return [pixels](Actor self) {
    self.move_to_contact(pixels);
    self->speed.y = 0;
  };
}

Handler die_with(Firework firework) {
  return [firework](Actor self) {
    Stage& stage = self.stage();
    stage.create(O_MUERTE, {0, 0});
    stage.show_effect(Effect::Kind::firework, firework.size, firework.colour, self->position);
    self.destroy();
  };
}

}  // namespace rebote
