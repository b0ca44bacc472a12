// The triggers that recolour a level's pieces and its tint zones.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_colour_themes(Classes& classes);

}  // namespace rebote
