// The frame loop: listen, step as often as is due, draw.
#pragma once

#include "platform/browser.h"
#include "platform/mixer.h"
#include "platform/window.h"

namespace rebote {

// Returns when the game ends or the window is closed. `mixer` is null where there is no sound. The browser is
// the one in `host`, asked between steps how the pages it was given fared.
void run_loop(const Content& content, Game& game, const Host& host, Window& window, Mixer* mixer,
              Browser& browser);

}  // namespace rebote
