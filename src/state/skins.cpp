/*
 * Turns the look number stored in the progress into a sprite, through handlers attached to
 * classes.
 */
#include "state/skins.h"

#include <algorithm>

#include "runtime/actor.h"
#include "state/progress.h"

namespace rebote {

Handler select_skin(Skins skins) {
  return [skins](Actor self) {
    const int look = self.progress().player[skins.slot - 1];
    // Look 0 counts as 1, and look 3 is two sprites after the first; above 9 the sprite stays.
    if (look >= 0 && look <= kLookCount) self.show(after(skins.first_look, std::max(look, 1) - 1));
  };
}

void wear(Definition& definition, Skins skins) {
  if (skins.slot == 0) return;
  definition.on(Moment::create, select_skin(skins)).on(Moment::animation_end, select_skin(skins));
}

}  // namespace rebote
