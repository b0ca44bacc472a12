/*
 * Registers the behaviour of a level's pieces by passing one Classes object through a definer for
 * each group; coins and decorations are defined here, the other groups in their own files. The
 * definers only attach handlers and properties to class ids, and the handlers run later, on actors
 * in a stage.
 */
#include "pieces/pieces.h"

#include "catalog/classes.h"
#include "catalog/layers.h"
#include "pieces/death.h"
#include "pieces/deflectors.h"
#include "pieces/markers.h"
#include "pieces/portals.h"
#include "pieces/terrain.h"
#include "runtime/handlers.h"
#include "state/progress.h"

namespace rebote {
namespace {

constexpr std::string_view kQuickSave = "a";

void define_coin(Classes& classes) {
  classes.define(O_COIN_PICKUP).on(Moment::animation_end, destroy_self);
  classes.define(O_VACIO_27).shape(Box::centred(32, 32)).on_contact(kCommonForms, [](Actor coin) {
    // The effect takes its place from the coin, and removes itself once its animation has ended.
    coin.stage().create(O_COIN_PICKUP, coin->position);
    coin.progress().earn(1);
    coin.destroy();
  });
}

void define_decorations(Classes& classes) {
  classes.define(kDecorations).layer(layer::kDecoration);

  // Both handlers name the same slot, so loading asks for what saving stored.
  classes.define(O_DECO_RARO_06)
      .on(hold(Button::a), [](Actor self) { self.stage().save(kQuickSave); })
      .on(hold(Button::s), [](Actor self) { self.stage().load(kQuickSave); });

  classes.define(O_DECO_TRIGGER).hidden();
  classes.define(O_DECO_FANTASIA_08).on_contact(O_DECO_TRIGGER, move(kLeft, 30));
}

}  // namespace

void define_pieces(Classes& classes) {
  define_terrain(classes);
  define_decorations(classes);
  define_coin(classes);
  define_portals(classes);
  define_deflectors(classes);
  define_markers(classes);
  define_death(classes);
}

}  // namespace rebote
