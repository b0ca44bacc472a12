// The form families. Each is one table and one function, in a file of its own.
#pragma once

#include "runtime/classes.h"

namespace rebote {

void define_balls(Classes& classes);
void define_ufos(Classes& classes);
void define_gravity_balls(Classes& classes);
void define_waves(Classes& classes);
void define_robots(Classes& classes);
void define_ships(Classes& classes);
void define_spiders(Classes& classes);
void define_hold_states(Classes& classes);
void define_eyes(Classes& classes);
void define_teleport_pair(Classes& classes);

}  // namespace rebote
