// What moves on the menus only to be looked at.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_ornaments(Classes& classes);

}  // namespace rebote
