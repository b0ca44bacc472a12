// Plays a room badly, to show that it cannot be broken.
#pragma once

#include <optional>
#include <string>

#include "content/course.h"
#include "solve/attempt.h"

namespace rebote {

struct Mishap {
  std::string what;
  Moves moves;
};

// Doing nothing and holding throughout must lose. Random input, branching off all along the winning run, must
// end in a death or the finish, with no form outside the corridor or through a wall.
std::optional<Mishap> make_mischief(const Rules& rules, RoomId room, const Course& course,
                                    const Moves& winning);

}  // namespace rebote
