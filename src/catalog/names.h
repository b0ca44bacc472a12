// From the catalog's constants to their names, and back.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/ids.h"

namespace rebote {

// Empty for a number that the catalog does not have.
std::string_view name_of(ClassId id);
std::string_view name_of(RoomId id);
std::string_view name_of(SoundId id);
std::string_view name_of(SpriteId id);

std::optional<ClassId> find_class(std::string_view name);
std::optional<RoomId> find_room(std::string_view name);

}  // namespace rebote
