/*
 * Gives each theme trigger a contact handler that recolours the stage. The handler swaps every
 * tint zone for the theme's own and then blends the tinted pieces directly. Particles and bars get
 * their colour from the zone, through the handlers in define_tints.
 */
#include "themes/colour_themes.h"

#include "catalog/classes.h"
#include "runtime/actor.h"
#include "themes/tints.h"

namespace rebote {
namespace {

struct Theme {
  ClassId trigger;
  ClassId zone;
  Colour pieces;
  ClassSet forms = kCommonForms - O_MINI_ANTIWAVE;
};

// Themes may share a zone: O_TEMA_VERDE blends pieces with 0x80ff00, but its yellow zone gives
// bars 0xffff00. Only the first theme replaces the default forms.
constexpr Theme kThemes[] = {
    {.trigger = O_TEMA_ROJO,
     .zone = kRedZone,
     .pieces = from_rgb(0xff0000),
     .forms = kForms - O_MINI_ANTIWAVE},
    {.trigger = O_TEMA_MORADO, .zone = kPurpleZone, .pieces = from_rgb(0x8000ff)},
    {.trigger = O_TEMA_ROSA, .zone = kPurpleZone, .pieces = from_rgb(0xff00ff)},
    {.trigger = O_TEMA_AZUL, .zone = kBlueZone, .pieces = from_rgb(0x0080ff)},
    {.trigger = O_TEMA_VERDE, .zone = kYellowZone, .pieces = from_rgb(0x80ff00)},
    {.trigger = O_TEMA_NEGRO, .zone = kGreyZone, .pieces = from_rgb(0xc0c0c0)},
    {.trigger = O_TEMA_AMARILLO, .zone = kYellowZone, .pieces = from_rgb(0xffff80)},
};

}  // namespace

void define_colour_themes(Classes& classes) {
  for (const Theme& theme : kThemes) {
    // Holding a reference is sound because kThemes lasts as long as the program.
    classes.define(theme.trigger).on_contact(theme.forms, [&theme](Actor self) {
      self.stage().swap_all(kTintZones, theme.zone);
      self.stage().each(kTintedPieces, [&](Actor piece) { piece->blend = theme.pieces; });
    });
  }
}

}  // namespace rebote
