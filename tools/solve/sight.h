// What kills has to be in view for a while before it reaches the player.
#pragma once

#include <optional>

#include "solve/mischief.h"

namespace rebote {

// 0.4 s: the least time from a hazard's coming into view to its coming near a form.
inline constexpr int kLeastSightSteps = 12;

// Plays the winning run up to the goal and finds a hazard that comes near a form too soon after it shows, if
// any.
std::optional<Mishap> find_sudden_danger(const Rules& rules, RoomId room, const Course& course,
                                         const Moves& winning);

}  // namespace rebote
