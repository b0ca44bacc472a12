// The main menu's twelve buttons, on three pages that slide in and out.
#pragma once

#include "runtime/classes.h"
#include "state/settings.h"

namespace rebote {

void define_carousel(Classes& classes, const Settings& settings);

}  // namespace rebote
