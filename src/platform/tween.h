// Where an instance is drawn between two steps.
#pragma once

#include "runtime/instance.h"

namespace rebote {

// `between` runs from 0, where the step of `clock` found the instance, to 1, where it left it.
// What did not travel there, but was teleported or put in another's place, is there at once.
Point tween(const Instance& instance, std::int32_t clock, double between);

}  // namespace rebote
