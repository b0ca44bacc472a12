/*
 * Gives three classes the same contact box and lets them act on the pieces that touch it. Two of
 * them send the piece off in a fixed direction, and the third destroys it. Which pieces answer is
 * decided by two sets built on a common base.
 */
#include "pieces/deflectors.h"

#include "catalog/classes.h"
#include "catalog/layers.h"
#include "runtime/actor.h"

namespace rebote {
namespace {

constexpr ClassSet kDeflected =
    ClassSet::range(O_DECO_BASICO_01, O_DECO_BASICO_04) | ClassSet::range(O_DECO_RARO_01, O_DECO_RARO_05) |
    ClassSet::range(O_DECO_RARO_09, O_DECO_OSCURO_08) |
    ClassSet::range(O_DECO_FANTASIA_02, O_DECO_FANTASIA_04) | O_DECO_FANTASIA_10 |
    ClassSet::range(O_SALTO_NORMAL, O_SALTO_LARGO) | (kOrbs - O_ORBE_MORADO) |
    ClassSet::range(O_ROTACION_90, O_ROTACION_360) | kSpeedPortals | O_TELEPORT_EJE_X;
constexpr ClassSet kPushed = kDeflected | O_DECO_FANTASIA_01 | ClassSet::range(O_ENEMIGO_05, O_ENEMIGO_08);
constexpr ClassSet kSwallowed = kDeflected | ClassSet{O_DECO_FANTASIA_08, O_DECO_FANTASIA_09};
// Ranges follow the catalog, so a class inserted there could slip into a set; the counts catch
// that. Less the 5 and 2 classes added to the base, both totals give 44.
static_assert(kPushed.size() == 49 && kSwallowed.size() == 46);

ContactHandler push_toward(double direction) {
  // The callers' 140 and 220 lie 40 either side of 180, so the two pushes mirror each other.
  return [direction](Actor, Actor piece) { piece->set_motion(direction, 20); };
}

}  // namespace

void define_deflectors(Classes& classes) {
  classes.define({O_EL_MALO_ARRIBA, O_EL_MALO_ABAJO, O_EL_MALO_DESTRUCTOR}).shape(Box::centred(56, 56));
  classes.define(O_EL_MALO_ARRIBA).on_contact(kPushed, push_toward(140));
  classes.define(O_EL_MALO_ABAJO).on_contact(kPushed, push_toward(220));
  classes.define(O_EL_MALO_DESTRUCTOR).layer(layer::kHazard).on_contact(kSwallowed, [](Actor, Actor piece) {
    piece.destroy();
  });
}

}  // namespace rebote
