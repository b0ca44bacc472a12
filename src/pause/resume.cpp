#include "pause/resume.h"

#include "catalog/sounds.h"
#include "pause/controls.h"
#include "pause/pause_menu.h"
#include "pause/placeholders.h"
#include "runtime/handlers.h"
#include "scroll/scroll.h"

namespace rebote {
namespace {

constexpr ClassSet kResumeButtons = ClassSet::range(CONTINUA_NIVEL_01, CONTINUA_VELOCIDAD_X4);
constexpr ClassSet kStartingSpeedButtons = ClassSet::range(CONTINUA_NIVEL_01, CONTINUA_NIVEL_05);

// Not made by a pause, but placed by a room. It resumes once, at the starting speed, leaves the menu as it
// is, and is a pause button from then on.
struct FixedSpeedButton {
  ClassSet ids;
  ClassId music_object;
};

constexpr FixedSpeedButton kFixedSpeedButtons[] = {
    {{O_PAUSE_02_V1, O_PAUSE_05_V1, O_PAUSE_06_V1}, SOUND_02_V1},
    {O_PAUSE_03_V1, SOUND_03_V1},
    {O_PAUSE_04_V1, SOUND_05_V1},
};

Handler play_on_at(double speed) {
  return [speed](Actor self) {
    Stage& stage = self.stage();
    stage.resume(kLevelSongs);
    restore_forms(stage);
    set_scroll_speed(stage, speed);
  };
}

void close_menu(Actor self) { hide_pause_menu(self.stage()); }

void turn_whole_class_back(Actor self) { self.stage().swap_all(self->id, kStartingStep.marker); }

// In the menu's turn: after the pause that the same key runs again, and never on the press that made the
// button.
void on_touch_or_key(Definition definition, Gesture touch, const Handler& handler) {
  definition.on(touch, handler, Turn::menu);
  for (Gesture key : kPauseKeys) definition.on(key, handler, Turn::menu);
}

}  // namespace

void define_resume_buttons(Classes& classes) {
  // The button is the level's speed marker under another class.
  classes.define(kSpeedMarkers | kResumeButtons)
      .shape(Box::centred(108, 108))
      .layer(layer::kPauseButton)
      .pinned();
  classes.define(kSpeedMarkers).hidden();

  // These act on the release, so that the touch which resumes is over before the form can answer it.
  for (const SpeedStep& step : kSpeedSteps) {
    on_touch_or_key(classes.define(step.resume_button), kReleaseOver,
                    in_turn(play_on_at(step.speed), close_menu, become(step.marker)));
  }
  on_touch_or_key(classes.define(kStartingSpeedButtons), kReleaseOver,
                  in_turn(play_on_at(kStartingStep.speed), close_menu, turn_whole_class_back));

  for (const FixedSpeedButton& button : kFixedSpeedButtons) {
    define_corner_buttons(classes, button.ids);
    on_touch_or_key(classes.define(button.ids), kPressOver,
                    in_turn(play_on_at(kStartingStep.speed), become(button.music_object)));
  }
}

}  // namespace rebote
