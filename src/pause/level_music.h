// The level music objects: each plays its level's song, and is its pause button.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_level_music(Classes& classes);

}  // namespace rebote
