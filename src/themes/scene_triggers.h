// The triggers that change the background, the overlay and the view's angle.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_scene_triggers(Classes& classes);

}  // namespace rebote
