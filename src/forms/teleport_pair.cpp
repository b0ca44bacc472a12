/*
 * Defines two halves that swap classes when the live one, TELEP, gets a press of either button.
 */
#include "forms/families.h"
#include "forms/mechanics.h"

namespace rebote {
namespace {

constexpr ClassSet kTeleportHazards = (kFiercestHazards | O_ENEMIGO_11) - O_ENEMIGO_08;

void change_places(Actor live_half) {
  // The waiting half must be raised first: if live_half changed before this, the swap would turn
  // it back into TELEP as well.
  live_half.stage().swap_all(TELEP_INVISIBLE, TELEP);
  live_half.become(TELEP_INVISIBLE);
}

}  // namespace

void define_teleport_pair(Classes& classes) {
  define_form(classes, TELEP, kNormalSize, {}, kNoTrail)
      .on(press(Button::left), change_places)
      .on(press(Button::up), change_places)
      .on_contact(kTeleportHazards, die_with(kMagentaFirework));
  define_form(classes, TELEP_INVISIBLE, kNormalSize, {}, kNoTrail);
  classes.define({INICIO_TELEP, INICIO_TELEP_INVISIBLE}).hidden();
}

}  // namespace rebote
