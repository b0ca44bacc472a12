/*
 * Defines three families of contact triggers, for the background, the overlay and the view's
 * angle. Each handler makes its change through the stage, and all but one kind of overlay trigger
 * then destroy themselves. The overlay and rotation triggers come from tables, while the
 * background triggers are found by counting on from O_FONDO_ROJO.
 */
#include "themes/scene_triggers.h"

#include "catalog/classes.h"
#include "catalog/layers.h"
#include "catalog/sprites.h"
#include "runtime/handlers.h"
#include "themes/overlay.h"

namespace rebote {
namespace {

constexpr ClassSet kOverlayForms = (kCommonForms | kBallHoldStates) - O_MINI_ANTIWAVE;

struct OverlayTrigger {
  ClassId id;
  SpriteId sprite;
  ClassSet forms = kOverlayForms;
  bool once = true;  // otherwise it holds the overlay at its first frame until the form has passed
};

// O_EFECTO_004 shows the same sprite as O_EFECTO_001, but it ignores spiders and stays in play.
constexpr OverlayTrigger kOverlayTriggers[] = {
    {.id = O_EFECTO_000, .sprite = sprite465},
    {.id = O_EFECTO_001, .sprite = sprite455},
    {.id = O_EFECTO_002, .sprite = sprite459},
    {.id = O_EFECTO_003, .sprite = sprite458},
    {.id = O_EFECTO_004, .sprite = sprite455, .forms = kOverlayForms - kSpiders, .once = false},
};

struct RotationTrigger {
  ClassId id;
  double angle;
};

// A full turn is written as 0, the same direction as 360.
constexpr RotationTrigger kRotationTriggers[] = {
    {O_ROTACION_90, 90},
    {O_ROTACION_180, 180},
    {O_ROTACION_270, 270},
    {O_ROTACION_360, 0},
};

void define_background_triggers(Classes& classes) {
  // The loop relies on the background classes being numbered in one run. This checks that the last
  // of them falls where the count says.
  static_assert(after(O_FONDO_ROJO, kBackgroundCount - 1) == O_FONDO_RAYAS);
  for (int background = 1; background <= kBackgroundCount; ++background) {
    // Background 1 belongs to O_FONDO_ROJO itself, hence the - 1. The number is captured by value
    // because the loop variable is gone by the time of a contact.
    classes.define(after(O_FONDO_ROJO, background - 1)).on_contact(kCommonForms, [background](Actor self) {
      self.stage().set_background(background);
      self.destroy();
    });
  }
}

void define_overlay_triggers(Classes& classes) {
  classes.define(O_EFECTO_01).shape(kViewShape).layer(layer::kOverlay).pinned();
  for (const OverlayTrigger& trigger : kOverlayTriggers) {
    classes.define(trigger.id).on_contact(trigger.forms, [&trigger](Actor self) {
      // Changes the O_EFECTO_01 instances on the stage; the trigger itself draws nothing of the
      // overlay.
      set_overlay(self.stage(), trigger.sprite);
      if (trigger.once) self.destroy();
    });
  }
}

void define_rotation_triggers(Classes& classes) {
  for (const RotationTrigger& trigger : kRotationTriggers) {
    classes.define(trigger.id).on_contact(kForms, [&trigger](Actor self) {
      self.stage().set_view_angle(trigger.angle);
      self.destroy();
    });
  }
}

}  // namespace

void define_scene_triggers(Classes& classes) {
  define_background_triggers(classes);
  define_overlay_triggers(classes);
  define_rotation_triggers(classes);
}

}  // namespace rebote
