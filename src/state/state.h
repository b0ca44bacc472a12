// The classes that set up, save and load the progress.
#pragma once

#include "runtime/classes.h"
#include "state/settings.h"

namespace rebote {

void define_state(Classes& classes, const Settings& settings);

}  // namespace rebote
