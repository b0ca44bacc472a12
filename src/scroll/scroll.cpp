#include "scroll/scroll.h"

#include "catalog/layers.h"
#include "runtime/handlers.h"

namespace rebote {
namespace {

// A gate spans the corridor, and is wider than the fastest step. It begins a little right of its position,
// so that it fires just as its middle reaches the form's. That matters for the portals which become the
// form: the player's column does not wander.
constexpr Box kGate = {7, -180, 55, 180};

constexpr double kPlacedUsedOrbSpeed = 22;

}  // namespace

void set_scroll_speed(Stage& stage, double speed) {
  stage.each(kScrollSet, [left = velocity(kLeft, speed)](Actor piece) { piece->speed = left; });
}

void define_scroll(Classes& classes) {
  classes.define(kScrollSet).scenery();
  classes.define(kScrollSet - O_ORBE_NEGRO).on(Moment::create, move(kLeft, kStartingStep.speed));
  classes.define(O_ORBE_NEGRO).on(Moment::create, move(kLeft, kPlacedUsedOrbSpeed));

  classes.define(kFormPortals | kSpeedPortals | kSceneTriggers | kStageDoors)
      .shape(kGate)
      .layer(layer::kPortal);
  classes.define(kMarkers).shape(kGate).layer(layer::kSign);
  classes.define(kSceneTriggers).hidden();

  for (const SpeedStep& step : kSpeedSteps) {
    classes.define(step.portal).on_contact(kForms | kBallHoldStates, [step](Actor self) {
      set_scroll_speed(self.stage(), step.speed);
      self.stage().swap_all(kSpeedMarkers, step.marker);
    });
  }
}

}  // namespace rebote
