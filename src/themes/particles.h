// Confetti, sparks and the spawners that throw them.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_particles(Classes& classes);

}  // namespace rebote
