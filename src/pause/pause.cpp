/*
 * Puts the whole of pausing behind one call, from the music keepers and level music to the menu
 * and resume buttons.
 */
#include "pause/pause.h"

#include "pause/keepers.h"
#include "pause/level_music.h"
#include "pause/pause_menu.h"
#include "pause/placeholders.h"
#include "pause/resume.h"

namespace rebote {

void define_pause(Classes& classes) {
  define_music_keepers(classes);
  define_level_music(classes);
  define_placeholders(classes);
  define_pause_menu(classes);
  define_resume_buttons(classes);
}

}  // namespace rebote
