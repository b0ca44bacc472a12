// What changes a level's look: themes, tints, backgrounds, overlays, glows and the view's angle.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_themes(Classes& classes);

}  // namespace rebote
