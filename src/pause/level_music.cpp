#include "pause/level_music.h"

#include <optional>

#include "catalog/sounds.h"
#include "pause/controls.h"
#include "pause/pause_menu.h"
#include "pause/placeholders.h"
#include "runtime/actor.h"
#include "scroll/scroll.h"

namespace rebote {
namespace {

struct MusicObject {
  ClassId id;
  std::optional<SoundId> song;
  // The resume button that a pause makes at the starting speed. Every other speed has only its own.
  ClassId button = CONTINUA_NIVEL_02;
  ClassId button_by_key = button;
  Gesture touch = kPressOver;
};

constexpr MusicObject kMusicObjects[] = {
    {SOUND_PRACTICE, std::nullopt, CONTINUA_VELOCIDAD_X1},
    {SOUND_01_V1, NIVEL_01_LULLABY, CONTINUA_NIVEL_01},
    {SOUND_02_V1, NIVEL_02_LIGTH_SPEED},
    {SOUND_03_V1, NIVEL_03_SPECTRE},
    {SOUND_04_V1, NIVEL_04_LOVE_YOU},
    {SOUND_05_V1, NIVEL_05_UPLIFT},
    {SOUND_06_V1, NIVEL_06_MY_HEART},
    {SOUND_07_V1, NIVEL_07_YEAH},
    {SOUND_08_V1, NIVEL_08_FORBIDDEN_VOICES},
    {SOUND_09_V1, NIVEL_09_BLUEMOON},
    {SOUND_10_V1, NIVEL_10_FLUID_DINAMICS},
    {.id = SOUND_11_V1, .song = NIVEL_01_STARDUST, .touch = kReleaseOver},
    {SOUND_12_V1, NIVEL_02_NOVA},
    {SOUND_13_V1, NIVEL_03_FADE, CONTINUA_VELOCIDAD_X1, CONTINUA_NIVEL_02},
    {SOUND_14_V1, NIVEL_05_HELLO, CONTINUA_NIVEL_02, CONTINUA_VELOCIDAD_X1},
    {SOUND_15_V1, NIVEL_04_MONODY},
    {SOUND_16_V1, NIVEL_06_WELCOME_TO_THE_CLUB, CONTINUA_VELOCIDAD_X1},
    {SOUND_17_V1, NIVEL_07_PENTAKILL, CONTINUA_VELOCIDAD_X1},
    {SOUND_18_V1, NIVEL_08_FINGERBANG, CONTINUA_VELOCIDAD_X1},
    {SOUND_19_V1, NIVEL_09_REANIMATION, CONTINUA_VELOCIDAD_X1},
    {SOUND_20_V1, NIVEL_10_AT_THE_SPEED_OF_LIGHT, CONTINUA_VELOCIDAD_X1},
    {SOUND_EXTRA_01_V1, EXTRA_01_LULLABY},
    {SOUND_EXTRA_02_V1, EXTRA_02_ELEMELONS},
    {SOUND_EXTRA_03_V1, EXTRA_03_VUDEZE},
    {SOUND_EXTRA_04_V1, EXTRA_04_CHAOZ_AIRFLOW},
    {SOUND_EXTRA_05_V1, EXTRA_05_REVO_STAR_DANCE},
};
static_assert(std::ssize(kMusicObjects) == kLevelMusicObjects.size());

Handler start_song(SoundId song) {
  return [song](Actor self) {
    self.stage().stop(kRoomStartStopSet);
    self.stage().play(song);
  };
}

// There is no "paused" flag: on a level that is paused already, none of this finds anything to change.
Handler pause_level(ClassId button_at_starting_speed) {
  return [button_at_starting_speed](Actor self) {
    Stage& stage = self.stage();
    stage.pause(kLevelSongs);
    capture_forms(stage);
    show_pause_menu(stage);
    stage.swap_all(kStartingStep.marker, button_at_starting_speed);
    for (const SpeedStep& step : kSpeedSteps) stage.swap_all(step.marker, step.resume_button);
    set_scroll_speed(stage, 0);
  };
}

}  // namespace

void define_level_music(Classes& classes) {
  define_corner_buttons(classes, kLevelMusicObjects);
  for (const MusicObject& object : kMusicObjects) {
    Definition definition = classes.define(object.id);
    if (object.song) definition.on(Moment::room_start, start_song(*object.song));
    // As an interrupt, so that the form is gone before the same press could flip or flap it.
    definition.on(object.touch, pause_level(object.button), Turn::interrupt);
    for (Gesture key : kPauseKeys) definition.on(key, pause_level(object.button_by_key), Turn::interrupt);
  }
}

}  // namespace rebote
