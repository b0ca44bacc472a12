// The boxes and colours of floors, hazards, pads and orbs. What they do lies with the forms.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_terrain(Classes& classes);

}  // namespace rebote
