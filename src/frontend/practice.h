// Practice: the buttons to its groups and sections, and the ways out of them.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_practice(Classes& classes);

}  // namespace rebote
