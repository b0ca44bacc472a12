// The pieces of a level: floors, hazards, portals, coins, deflectors, markers and the death run.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_pieces(Classes& classes);

}  // namespace rebote
