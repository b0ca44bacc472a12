/*
 * Registers everything that changes a level's look by passing the same Classes to each part in
 * turn.
 */
#include "themes/themes.h"

#include "themes/colour_themes.h"
#include "themes/glows.h"
#include "themes/particles.h"
#include "themes/scene_triggers.h"
#include "themes/tints.h"

namespace rebote {

void define_themes(Classes& classes) {
  define_colour_themes(classes);
  define_tints(classes);
  define_particles(classes);
  define_scene_triggers(classes);
  define_glows(classes);
}

}  // namespace rebote
