// The game's requests to the ad service.
#pragma once

#include "runtime/stage.h"

namespace rebote {

void load_ad(Stage& stage);
void show_ad(Stage& stage);

// Counts a death. The 20th brings an ad, and so does every 13th after it.
void count_death(Stage& stage);

}  // namespace rebote
