// A level's song, and pausing and resuming it.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_pause(Classes& classes);

}  // namespace rebote
