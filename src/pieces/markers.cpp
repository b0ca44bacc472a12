/*
 * Makes marker objects react to what reaches them: one announces and leaves for the main menu, one
 * plays a sound once, and others lengthen the progress row.
 */
#include "pieces/markers.h"

#include "catalog/classes.h"
#include "catalog/layers.h"
#include "catalog/measures.h"
#include "catalog/rooms.h"
#include "catalog/sounds.h"
#include "runtime/handlers.h"

namespace rebote {
namespace {

// The head turns into a segment where it stands, and a new head is made one stride on: from x =
// 100, at 100 + kProgressStride. Destroying the marker keeps the new head from counting it again.
void advance_progress_row(Actor marker, Actor head) {
  marker.destroy();
  head.become(O_ADVANCE_SEGMENT);
  marker.stage().create(O_ADVANCE_HEAD, {head->position.x + kProgressStride, head->position.y});
}

}  // namespace

void define_markers(Classes& classes) {
  const Handler leave = go_to(R_MENU_PRINCIPAL);
  classes.define(O_COMING_SOON_TRIGGER).hidden();
  classes.define(O_VACIO_08)
      .on_contact(O_COMING_SOON_TRIGGER, in_turn(tell("COMING SOON D:"), leave))
      .on(release(Button::escape), leave)
      .on(release(Button::backspace), leave);

  classes.define(O_VACIO_09).on_contact({O_ADVANCE_HEAD, O_MINI_WAVE}, [](Actor self) {
    self.destroy();
    self.stage().play(OMG_SOUNDS);
  });

  classes.define({O_ADVANCE_HEAD, O_ADVANCE_SEGMENT}).shape(Box::centred(8, 8)).layer(layer::kHud).pinned();
  classes.define(O_VACIO_30).on_contact(O_ADVANCE_HEAD, advance_progress_row);
}

}  // namespace rebote
