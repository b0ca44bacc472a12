/*
 * Derives what the reward objects show from Progress: an icon or trophy takes its earned look once
 * its test holds, and a counter is bound to the coins.
 */
#include "frontend/rewards.h"

#include "catalog/classes.h"
#include "catalog/sprites.h"
#include "runtime/actor.h"
#include "state/progress.h"

namespace rebote {
namespace {

struct Trophy {
  ClassId id;
  int levels;
  SpriteId lit;
};

constexpr Trophy kTrophies[] = {
    {TROFEO_01, 4, sprite528},
    {TROFEO_02, 8, sprite530},
    {TROFEO_03, 12, sprite531},
    {TROFEO_04, 16, sprite532},
};

void define_award(Classes& classes, ClassId id, SpriteId earned_look, auto is_earned) {
  // Copies the test and the look, because the handler runs long after the loop that made it has
  // ended.
  const Handler check = [=](Actor self) {
    if (is_earned(self.progress())) self.show(earned_look);
  };
  classes.define(id).on(Moment::room_start, check).on(Moment::animation_end, check);
}

}  // namespace

void define_rewards(Classes& classes) {
  for (int level = 0; level < kLevelCount; ++level) {
    define_award(classes, after(O_5_COINS, level), GG_X2,
                 [level](const Progress& p) { return p.lvl[level]; });
  }
  for (const Trophy& trophy : kTrophies) {
    // A count of 9 lights TROFEO_01 and TROFEO_02, which need 4 and 8, but not TROFEO_03, which
    // needs 12.
    define_award(classes, trophy.id, trophy.lit,
                 [trophy](const Progress& p) { return p.pacman >= trophy.levels; });
  }
  classes.define(object821).shows_number(&Progress::coin);
}

}  // namespace rebote
