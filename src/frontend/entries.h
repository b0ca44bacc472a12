// The buttons that start a level or a challenge.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_entries(Classes& classes);

}  // namespace rebote
