/*
 * Defines the two ships from one table. Holding the button writes the thrust into gravity, and the
 * end of the step writes the ship's own gravity back, so letting go needs no handler.
 */
#include "forms/families.h"
#include "forms/mechanics.h"
#include "forms/springs.h"

namespace rebote {
namespace {

struct Ship {
  ClassId id;
  Skins skins;
  double gravity;
  double thrust;
  double purple_orb;
  Trail trail;
};

// Thrust and orb speed oppose gravity: the first ship is pulled down by 1.2 and, while held, up by
// 1.5.
constexpr Ship kShips[] = {
    {O_NAVE, kShipSkins, 1.2, -1.5, -25, {O_ESTELA_NAVE}},
    {O_ANTINAVE, kAntiShipSkins, -1.3, 1.5, 25, {O_ESTELA_ANTINAVE}},
};

Handler set_gravity(double gravity) {
  return [gravity](Actor self) { self->gravity = gravity; };
}

}  // namespace

void define_ships(Classes& classes) {
  for (const Ship& ship : kShips) {
    Definition form = define_form(classes, ship.id, kNormalSize, ship.skins, ship.trail);
    // The thrust takes the place of gravity for one step at a time.
    form.on(hold(Button::left), set_gravity(ship.thrust))
        .on(Moment::end_step, set_gravity(ship.gravity))
        .on_contact(kFloorsAndBlock, land_within(kShortLanding))
        .on_contact(kFlyersHazards, die_with(kVioletFirework));
    answer_springs(form, {{O_ORBE_MORADO, ship.purple_orb}});
  }
}

}  // namespace rebote
