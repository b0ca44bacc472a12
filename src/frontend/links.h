// The buttons that lead out of the game: to a web page, or to an ad.
#pragma once

#include <string_view>

#include "runtime/classes.h"
#include "state/settings.h"

namespace rebote {

// The desktop would just as well open a file or start a program, so nothing else is handed to it.
bool is_web_address(std::string address);

// Told when the desktop had nothing to open a page with.
inline constexpr std::string_view kNoBrowser = "No browser could be opened for this link.";

// Opens the address that the settings give for `key`, or tells the player why not.
Handler open_link(const Settings& settings, ClassId key);

void define_links(Classes& classes, const Settings& settings);

}  // namespace rebote
