// The objects that keep the menu theme and the practice theme playing from room to room.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_music_keepers(Classes& classes);

}  // namespace rebote
