#include "pieces/death.h"

#include "catalog/classes.h"
#include "catalog/sounds.h"
#include "runtime/handlers.h"
#include "scroll/scroll.h"
#include "state/ads.h"

namespace rebote {
namespace {

constexpr int kBlackBackground = 8;

void stop_level(Actor self) {
  Stage& stage = self.stage();
  stage.play(MUERTE);
  stage.set_background(kBlackBackground);
  stage.stop(kDeathStopSet);
  set_scroll_speed(stage, 0);
  stage.destroy_all(kLevelMusicObjects | O_PARTY_05);
  count_death(stage);
}

}  // namespace

void define_death(Classes& classes) {
  classes.define(O_KILL_LINE).hidden();

  // The controller is the timer: the room restarts when it has walked from the origin to the kill line.
  const Handler walk = move(kLeft, 6);
  classes.define(O_MUERTE)
      .shape(Box::centred(8, 8))
      .hidden()
      .on(Moment::create, in_turn(stop_level, walk))
      .on(Moment::step, walk)
      .on_contact(O_KILL_LINE, [](Actor self) { self.stage().restart_room(); });
}

}  // namespace rebote
