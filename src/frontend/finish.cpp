/*
 * Ends a run when the ball meets a finish line. A level's line pays, records the level and swaps
 * the hidden banner O_GG for O_GG_2, whose release shows the ad and leads to the main menu; the
 * two other end lines just change the room.
 */
#include "frontend/finish.h"

#include "catalog/classes.h"
#include "catalog/layers.h"
#include "catalog/rooms.h"
#include "catalog/sprites.h"
#include "runtime/handlers.h"
#include "state/ads.h"
#include "state/progress.h"
#include "themes/overlay.h"

namespace rebote {
namespace {

// Level 6 pays more than level 7.
constexpr int kAwards[kLevelCount] = {5, 5, 10, 10, 15, 25, 20, 30, 30, 35, 40, 40, 45, 50, 75, 100};

Handler finish(int level) {
  return [level](Actor line) {
    Stage& stage = line.stage();
    load_ad(stage);
    // Once gone, the line cannot pay the same ball again.
    line.destroy();
    set_overlay(stage, sprite459);
    // The song plays on; only the pause button goes.
    stage.destroy_all(kLevelMusicObjects);

    Progress& progress = stage.progress;
    // Replays earn coins again but do not count, so pacman grows once for each level.
    if (!progress.lvl[level]) ++progress.pacman;
    progress.lvl[level] = true;
    progress.earn(kAwards[level]);
    stage.swap_all(O_GG, O_GG_2);
  };
}

}  // namespace

void define_finish_lines(Classes& classes) {
  classes.define(kFinishLines | ClassSet{FINAL_CHALLENGUES, FINAL_SLOWERS}).hidden();
  for (int level = 0; level < kLevelCount; ++level) {
    // Level 5 is the sixth class from LVL_01_GG and pays 25.
    classes.define(after(LVL_01_GG, level)).on_contact(O_BALL, finish(level));
  }
  classes.define(FINAL_CHALLENGUES).on_contact(O_BALL, go_to(R_CHALLENGES_01));
  classes.define(FINAL_SLOWERS).on_contact(O_BALL, go_to(R_MENU_PRINCIPAL));

  classes.define({O_GG, O_GG_2}).shape(Box::centred(520, 170)).layer(layer::kHud).pinned();
  classes.define(O_GG).hidden();
  classes.define(O_GG_2).on(kReleaseOver, [](Actor self) {
    show_ad(self.stage());
    self.stage().go_to(R_MENU_PRINCIPAL);
  });
}

}  // namespace rebote
