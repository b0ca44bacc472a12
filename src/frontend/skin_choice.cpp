/*
 * Lets the player choose a look for each family of forms. A button writes its look into the
 * family's slot in Progress, and the family's preview, which is given the same skins, opens the
 * selector room when released over. Families can share a selector, as the ball and the mini ball
 * do.
 */
#include "frontend/skin_choice.h"

#include "catalog/classes.h"
#include "catalog/rooms.h"
#include "runtime/handlers.h"
#include "state/progress.h"
#include "state/skins.h"

namespace rebote {
namespace {

struct Family {
  Skins skins;
  ClassId first_button;
  ClassId preview;
  RoomId selector;
};

constexpr Family kFamilies[] = {
    {kBallSkins, OP01_01, BALL, R_SELECTOR_DE_BOLAS},
    {kMiniBallSkins, OP02_01, MINI_BALL, R_SELECTOR_DE_BOLAS},
    {kShipSkins, OP03_01, NAVE, R_SELECTOR_DE_NAVES},
    {kUfoSkins, OP04_01, UFO, R_SELECTOR_DE_UFOS},
    {kMiniUfoSkins, OP05_01, MINI_UFO, R_SELECTOR_DE_UFOS},
    {kGravityBallSkins, OP06_01, BALL_GRAVITY, R_SELECTOR_DE_BOLAS_DE_GRAVEDAD},
    {kMiniGravityBallSkins, OP07_01, MINI_BALL_GRAVITY, R_SELECTOR_DE_BOLAS_DE_GRAVEDAD},
    {kRobotSkins, OP08_01, ROBOT, R_SELECTOR_DE_ROBOTS},
};

// Skins are drawn for play, and are too small to choose by at that size.
constexpr double kShowroomZoom = 1.3;

// Slots count from 1 and the array from 0, so slot 1 is kept in player[0].
Handler pick(int slot, int look) {
  return [slot, look](Actor self) { self.progress().player[slot - 1] = look; };
}

}  // namespace

void define_skin_choice(Classes& classes) {
  for (const Family& family : kFamilies) {
    for (int look = 1; look <= kLookCount; ++look) {
      // Look 1 is first_button itself, so a family's buttons must follow one another in the
      // catalog, kLookCount of them.
      classes.define(after(family.first_button, look - 1))
          .zoom(kShowroomZoom)
          .on(kReleaseOver, pick(family.skins.slot, look));
    }
    wear(classes.define(family.preview).zoom(kShowroomZoom).on(kReleaseOver, go_to(family.selector)),
         family.skins);
  }
}

}  // namespace rebote
