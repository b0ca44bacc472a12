// All that must hold of a playable room before it ships.
#pragma once

#include <string>

#include "solve/attempt.h"

namespace rebote {

struct Proof {
  bool holds = false;
  std::string report;  // for the room's author
  Moves moves;         // a run on the beat, or the run that shows what fails
};

Proof prove(const Rules& rules, RoomId room, const Course& course);

}  // namespace rebote
