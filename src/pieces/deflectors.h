// The villains that stand still and push away or swallow the pieces that scroll into them.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_deflectors(Classes& classes);

}  // namespace rebote
