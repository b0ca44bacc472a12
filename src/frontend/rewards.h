// What shows the progress: reward icons, trophies and the coin counter.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_rewards(Classes& classes);

}  // namespace rebote
