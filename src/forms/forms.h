// The player's forms, and the trails, start objects and targets that go with them.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_forms(Classes& classes);

}  // namespace rebote
