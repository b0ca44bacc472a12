// What the driver says of a game.
#pragma once

#include <nlohmann/json.hpp>

#include "game/game.h"

namespace rebote {

nlohmann::ordered_json report_instance(const Instance& instance, const Resources& resources);
nlohmann::ordered_json report_state(const Game& game);

}  // namespace rebote
