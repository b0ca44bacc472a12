// A run drawn over its course, in the same text form that levels are written in.
#pragma once

#include <string>

#include "content/course.h"
#include "solve/attempt.h"

namespace rebote {

// Where a step falls, such as "stretch 2, beat 17.25". Beats are counted from 0.
std::string place_of(const Course& course, int step);

// The player is an "O", and a "P" under a column is a press. Only the last `beats` of the run are drawn.
std::string chart(const Rules& rules, RoomId room, const Course& course, const Moves& moves, int beats);

}  // namespace rebote
