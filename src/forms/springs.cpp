/*
 * Turns lists of springs into contact handlers, one for each piece, and lets the red orb take over
 * from a form.
 */
#include "forms/springs.h"

#include "catalog/classes.h"
#include "runtime/actor.h"

namespace rebote {
namespace {

bool wants_orb(Actor form) {
  const Input& input = form.stage().input;
  return input.held(Button::up) || input.held(Button::left);
}

}  // namespace

void answer_springs(Definition& form, const Springs& springs) {
  for (const Spring& spring : springs) {
    // The spring is captured by value, since callers build the list just for the call.
    form.on_contact(spring.piece, [spring](Actor self, Actor piece) {
      if (kOrbs.contains(spring.piece)) {
        // Without a held button the orb is left unspent and the speed unchanged.
        if (!wants_orb(self)) return;
        piece.become(O_ORBE_NEGRO);
      }
      self->speed.y = spring.speed;
      if (spring.becomes) self.become(*spring.becomes);
    });
  }
}

void answer_hold_orb(Definition& form, ClassId hold_state) {
  form.on_contact(O_ORBE_ROJO, [hold_state](Actor self, Actor orb) {
    if (!wants_orb(self)) return;
    self.destroy();
    orb.become(hold_state);
  });
}

}  // namespace rebote
