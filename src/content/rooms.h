// Reads the room, level and phrase files. docs/rooms.md and docs/levels.md describe them.
#pragma once

#include "content/content.h"

namespace rebote {

// The content's sprites must have been read.
void read_rooms(Content& content);

}  // namespace rebote
