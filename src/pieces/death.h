// The death run: from a fatal contact to the restart of the room.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_death(Classes& classes);

}  // namespace rebote
