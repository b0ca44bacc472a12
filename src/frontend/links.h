// The buttons that lead out of the game: to a web page, or to an ad.
#pragma once

#include "runtime/classes.h"
#include "state/settings.h"

namespace rebote {

// Opens the address that the settings give for `key`, or tells the player why not.
Handler open_link(const Settings& settings, ClassId key);

void define_links(Classes& classes, const Settings& settings);

}  // namespace rebote
