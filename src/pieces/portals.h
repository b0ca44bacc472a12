// The portals that change, replace or remove the player's form.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_portals(Classes& classes);

}  // namespace rebote
