// The intro, the arrows and buttons between screens, and the two questions.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_navigation(Classes& classes);

}  // namespace rebote
