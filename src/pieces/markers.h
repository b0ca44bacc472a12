// The markers that leave a room, sound an effect or make the progress row grow.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_markers(Classes& classes);

}  // namespace rebote
