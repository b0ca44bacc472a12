// All that must hold of a playable room before it ships.
#pragma once

#include <string>

#include "content/course.h"
#include "solve/attempt.h"

namespace rebote {

struct Proof {
  bool holds = false;
  std::string report;  // for the room's author
  Moves moves;         // a winning run on the beat, if it holds
};

Proof prove(const Rules& rules, RoomId room, const Course& course);

}  // namespace rebote
