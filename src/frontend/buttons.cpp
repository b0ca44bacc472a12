/*
 * Builds pressable buttons and gated room changes for the screens to attach.
 */
#include "frontend/buttons.h"

#include "runtime/handlers.h"
#include "state/progress.h"

namespace rebote {

Definition define_pressable(Classes& classes, ClassId id, const ButtonLook& look, Rebound rebound) {
  Definition button = classes.define(id).shape(look.shape).on(kPressOver, show(look.pressed));
  if (rebound == Rebound::on_release) return button.on(release(Button::left), show(look.normal));
  // Runs in every step, so any other look is overwritten while the button is up.
  return button.on(Moment::step, [normal = look.normal](Actor self) {
    if (!self.stage().input.held(Button::left)) self.show(normal);
  });
}

Handler gate(int Progress::*amount, int least, RoomId room, std::string_view refusal) {
  // The amount is read at each call, not when the gate is built; exactly `least` is enough.
  return [amount, least, enter = go_to(room), refuse = tell(refusal)](Actor self) {
    (self.progress().*amount >= least ? enter : refuse)(self);
  };
}

}  // namespace rebote
