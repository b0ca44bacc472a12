#include "pause/keepers.h"

#include "catalog/classes.h"
#include "catalog/sounds.h"
#include "runtime/actor.h"

namespace rebote {
namespace {

Handler keep_playing(SoundId theme, SoundSet leftovers) {
  return [theme, leftovers](Actor self) {
    Stage& stage = self.stage();
    // A button that leaves the room may have just stopped the theme, and it must stay stopped.
    if (stage.requests.room) return;
    stage.stop(leftovers);
    if (stage.world.sounds.state(theme) != SoundState::sounding) stage.loop(theme);
  };
}

}  // namespace

void define_music_keepers(Classes& classes) {
  classes.define(SOUND_MENU).hidden().on(Moment::animation_end, keep_playing(MENU_TIME_LEAPER, kMenuStopSet));
  classes.define(SOUND_PRACTICE).on(Moment::animation_end, keep_playing(MENU_PRACTICE, kPracticeStopSet));
}

}  // namespace rebote
