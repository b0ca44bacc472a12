/*
 * Colours particles and bars by the tint zone they touch. A zone is hidden and as large as the
 * view, so it acts on what is in sight without being seen. Swapping the zone's class, as the
 * colour themes do, is enough to change the colour.
 */
#include "themes/tints.h"

#include "catalog/layers.h"
#include "catalog/rooms.h"
#include "runtime/handlers.h"

namespace rebote {
namespace {

struct Tint {
  ClassId zone;
  Colour particle;
  Colour bar;
};

// The two colours may differ: in the blue zone particles take 0x004080 and bars the brighter
// 0x0080ff.
constexpr Tint kTints[] = {
    {.zone = kRedZone, .particle = from_rgb(0xff0000), .bar = from_rgb(0xff0000)},
    {.zone = kPurpleZone, .particle = from_rgb(0x8000ff), .bar = from_rgb(0x8000ff)},
    {.zone = kBlueZone, .particle = from_rgb(0x004080), .bar = from_rgb(0x0080ff)},
    {.zone = kYellowZone, .particle = from_rgb(0xffff80), .bar = from_rgb(0xffff00)},
    {.zone = kCyanZone, .particle = from_rgb(0x80ffff), .bar = from_rgb(0x00ffff)},
    {.zone = kGreyZone, .particle = from_rgb(0xc0c0c0), .bar = from_rgb(0x808080)},
};

}  // namespace

void define_tints(Classes& classes) {
  classes.define(kTintZones).shape(kViewShape).hidden();
  for (const Tint& tint : kTints) {
    // Each pass adds a handler for another zone to the same classes, so one particle can answer to
    // all six.
    classes.define(kParticles).on_contact(tint.zone, set_blend(tint.particle));
    classes.define(kBars).on_contact(tint.zone, set_blend(tint.bar));
  }

  classes.define(kBars).shape(Box::centred(kViewWidth, 8)).layer(layer::kParticle);
  // Besides its look, this class gives a way out to the menu while the button is held.
  classes.define(HOLI_BARRA_XD).on(hold(Button::x), go_to(R_MENU_PRINCIPAL));
}

}  // namespace rebote
