// Looks up what a content file names. `where` is blamed if there is no such thing.
#pragma once

#include <string_view>

#include "content/content.h"
#include "content/fields.h"

namespace rebote {

ClassId class_named(std::string_view name, const Field& where);
RoomId room_named(std::string_view name, const Field& where);
SpriteId sprite_named(const Content& content, std::string_view name, const Field& where);

inline ClassId read_class(const Field& name) { return class_named(name.text(), name); }
inline RoomId read_room(const Field& name) { return room_named(name.text(), name); }

}  // namespace rebote
