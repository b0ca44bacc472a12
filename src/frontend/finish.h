// How a run ends: the finish lines that pay, the banner, and the end lines that only lead out.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_finish_lines(Classes& classes);

}  // namespace rebote
