// Reads the room and phrase files. docs/rooms.md describes them.
#pragma once

#include "content/content.h"

namespace rebote {

// The content's sprites must have been read.
void read_rooms(Content& content);

}  // namespace rebote
