// The rooms, as constants.
#pragma once

#include "runtime/ids.h"

namespace rebote {

enum class RoomOrder {
#define ROOM(name) name,
#include "catalog/rooms.def"
#undef ROOM
  count
};

#define ROOM(name) inline constexpr auto name = static_cast<RoomId>(RoomOrder::name);
#include "catalog/rooms.def"
#undef ROOM

inline constexpr std::size_t kRoomCount = number(RoomOrder::count);

// Levels, challenges and practice, as against menus.
constexpr bool is_playable(RoomId room) { return room >= R_NIVEL_01_V1; }

}  // namespace rebote
