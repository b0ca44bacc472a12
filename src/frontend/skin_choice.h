// The buttons that pick a look, and the previews that show it.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_skin_choice(Classes& classes);

}  // namespace rebote
