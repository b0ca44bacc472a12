// Reads a level file into its room, and derives its practice rooms from the same stretches.
#pragma once

#include <vector>

#include "content/kit.h"

namespace rebote {

struct PlayableRoom {
  RoomId id;
  Room room;
  Course course;
};

std::vector<PlayableRoom> read_level(const Content& content, const Kit& kit, const FieldsByName& templates,
                                     const Field& level);

}  // namespace rebote
