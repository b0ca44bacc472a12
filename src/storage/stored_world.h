// A room in play as a snapshot holds it. Rooms, classes and sprites go by name and captions by their words,
// so that a later version may number them differently.
#pragma once

#include "runtime/world.h"
#include "storage/stored.h"

namespace rebote {

nlohmann::json store_world(const World& world);

// With every sound silent. Also refuses a world that holds anything which these rules do not have.
World restore_world(Stored stored, const Rules& rules);

}  // namespace rebote
