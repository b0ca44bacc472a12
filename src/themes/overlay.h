// The picture that lies over a whole level.
#pragma once

#include "catalog/classes.h"
#include "runtime/actor.h"

namespace rebote {

inline void set_overlay(Stage& stage, SpriteId sprite) {
  stage.each(O_EFECTO_01, [sprite](Actor overlay) { overlay.show(sprite); });
}

}  // namespace rebote
