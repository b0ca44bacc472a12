// Every screen that is not a level, and the ways into and out of the levels.
#pragma once

#include "runtime/classes.h"
#include "state/settings.h"

namespace rebote {

void define_frontend(Classes& classes, const Settings& settings);

}  // namespace rebote
