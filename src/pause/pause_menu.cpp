/*
 * Opens and closes the pause menu by changing classes. Each item has a hidden waiting class and a
 * shown one, and the buttons' handlers belong to the shown class, so an unseen button cannot be
 * used. One table serves both directions.
 */
#include "pause/pause_menu.h"

#include "catalog/classes.h"
#include "catalog/layers.h"
#include "catalog/rooms.h"
#include "catalog/sounds.h"
#include "runtime/actor.h"
#include "state/ads.h"

namespace rebote {
namespace {

struct MenuItem {
  ClassId waiting;
  ClassId shown;
  Box shape;
  int layer;
};

constexpr Box kSideButton = Box::centred(88, 88);

constexpr MenuItem kMenuItems[] = {
    {PAUSA_NEGRO, PAUSA_NEGRO_2, kViewShape, layer::kPauseScreen},
    {RETRY_1, RETRY_2, kSideButton, layer::kPauseButton},
    {ATRAS_1, ATRAS_2, kSideButton, layer::kPauseButton},
};

void retry(Actor self) {
  Stage& stage = self.stage();
  stage.restart_room();
  stage.stop(kPauseMenuStopSet);
}

void leave(Actor self) {
  Stage& stage = self.stage();
  load_ad(stage);
  stage.go_to(R_MENU_PRINCIPAL);
  stage.stop(kPauseMenuStopSet);
}

}  // namespace

void show_pause_menu(Stage& stage) {
  // With the menu already up there is no waiting object left to swap, so a second call changes
  // nothing.
  for (const MenuItem& item : kMenuItems) stage.swap_all(item.waiting, item.shown);
}

void hide_pause_menu(Stage& stage) {
  for (const MenuItem& item : kMenuItems) stage.swap_all(item.shown, item.waiting);
}

void define_pause_menu(Classes& classes) {
  for (const MenuItem& item : kMenuItems) {
    classes.define({item.waiting, item.shown}).shape(item.shape).layer(item.layer).pinned();
    classes.define(item.waiting).hidden();
  }
  // Retry answers a press, and a pause can start with one too; the menu's turn keeps the press
  // that brought up the button from also setting it off.
  classes.define(RETRY_2).on(kPressOver, retry, Turn::menu);
  classes.define(ATRAS_2).on(kReleaseOver, leave, Turn::menu);
}

}  // namespace rebote
