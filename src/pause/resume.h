// The buttons that set a paused level going again.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_resume_buttons(Classes& classes);

}  // namespace rebote
