/*
 * Registers the player's forms and the objects around them with the class table. The families come
 * first, each from its own function, then the forms with no behaviour of their own, and last the
 * trails, start objects and tap target. Several classes are defined in more than one step, each
 * adding to what is there.
 */
#include "forms/forms.h"

#include <utility>

#include "catalog/layers.h"
#include "forms/families.h"
#include "forms/mechanics.h"
#include "runtime/handlers.h"

namespace rebote {
namespace {

void define_trails(Classes& classes) {
  // The range follows the order of the ids in the catalogue, so a new trail has to stand between
  // these two to get the layer and be cleared at the kill line.
  classes.define(ClassSet::range(O_ESTELA_BALL, O_ESTELA_ANTIWAVE))
      .layer(layer::kTrail)
      .on_contact(O_KILL_LINE, destroy_self);
  classes.define({O_ESTELA_ARANA, O_ESTELA_ANTIARANA}).on(Moment::animation_end, destroy_self);
  // Only for one that a room places: a wave gives its pieces a speed of its own.
  classes.define({O_ESTELA_WAVE, O_ESTELA_ANTIWAVE}).on(Moment::create, move(kLeft, 40));
}

// Each waits where the room put it until the level brings an appearance object.
void define_start_objects(Classes& classes) {
  constexpr std::pair<ClassId, ClassId> kStarts[] = {{O_INICIA_O_BALL, O_BALL},
                                                     {O_INICIA_MINI_WAVE_, O_MINI_WAVE},
                                                     {O_INICIA_ANTI_MINI_WAVE, O_MINI_ANTIWAVE}};
  for (const auto& [start, form] : kStarts) {
    classes.define(start)
        .shape(kNormalSize)
        .hidden()
        .on_contact(O_APARECE_PERSONAJE, [form = form](Actor self, Actor appearance) {
          appearance.destroy();
          self.become(form);
        });
  }
}

// Any touch clears it, even a finger that was already down when it slid on. One left untouched
// until the kill line dies with a firework.
void define_tap_target(Classes& classes) {
  classes.define(O_BOLAS_APRETAR)
      .shape(Box::centred(80, 80))
      .on(kPressOver, destroy_self)
      .on(kHoldOver, destroy_self)
      .on(kReleaseOver, destroy_self)
      .on_contact(O_KILL_LINE, die_with(kVioletFirework));
}

}  // namespace

void define_forms(Classes& classes) {
  define_balls(classes);
  define_ufos(classes);
  define_gravity_balls(classes);
  define_waves(classes);
  define_robots(classes);
  define_ships(classes);
  define_spiders(classes);
  define_hold_states(classes);
  define_eyes(classes);
  define_teleport_pair(classes);
  // These get a size but no skin, trail or handlers here.
  for (ClassId id : kInertForms) define_player(classes, id, kNormalSize, {}, kNoTrail);

  define_trails(classes);
  define_start_objects(classes);
  define_tap_target(classes);
}

}  // namespace rebote
