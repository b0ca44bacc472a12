// The order of a step, and the way into a room.
#pragma once

#include "runtime/stage.h"

namespace rebote {

// Enters the first room as at launch, with its game-start handlers.
void start_game(Stage& stage);

// Makes `room` the contents of the room `id`, with its creation and room-start handlers.
void enter_room(Stage& stage, RoomId id, const Room& room);

void run_step(Stage& stage);

// Saves, loads and changes room as the handlers have asked. The three above end with it.
void grant_requests(Stage& stage);

}  // namespace rebote
