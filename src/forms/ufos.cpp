/*
 * Defines four ufos from one table: gravity pulls them in each step, and a press sets the vertical
 * speed to the flap, with no need to be standing.
 */
#include "forms/families.h"
#include "forms/mechanics.h"
#include "runtime/handlers.h"

namespace rebote {
namespace {

struct Ufo {
  ClassId id;
  Box size;
  Skins skins;
  double gravity;
  double flap;
  Trail trail;
  ClassSet floors;
};

constexpr Ufo kUfos[] = {
    {O_UFO, kNormalSize, kUfoSkins, 2, -18, {O_ESTELA_UFO}, kFloorsAndBlock},
    {O_ANTIUFO, kNormalSize, kAntiUfoSkins, -2, 18, {O_ESTELA_ANTIUFO}, kFloors},
    {O_MINI_UFO, kMiniSize, kMiniUfoSkins, 3, -25, kNoTrail, kFloorsAndBlock},
    {O_MINI_ANTIUFO, kMiniSize, kMiniAntiUfoSkins, -3, 25, kNoTrail, kFloors},
};

}  // namespace

void define_ufos(Classes& classes) {
  for (const Ufo& ufo : kUfos) {
    define_form(classes, ufo.id, ufo.size, ufo.skins, ufo.trail)
        .on(Moment::step, fall_with(ufo.gravity))
        // A flap replaces the speed, so tapping faster never climbs faster.
        .on(press(Button::left), set_vertical_speed(ufo.flap))
        .on_contact(ufo.floors, land_within(kShortLanding))
        .on_contact(kHazards, die_with(kVioletFirework));
  }
  // These two get the cap on top of their falling. It bounds downward speed, so it stops
  // O_MINI_UFO at 44, while O_MINI_ANTIUFO falls upward and flaps down at only 25.
  classes.define({O_MINI_UFO, O_MINI_ANTIUFO}).on(Moment::step, fall_no_faster_than(44));
}

}  // namespace rebote
