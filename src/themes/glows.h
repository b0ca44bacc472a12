// The two lights behind a level, and the triggers that work them.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_glows(Classes& classes);

}  // namespace rebote
