// The stored winning runs, and the rooms that must have one.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/playground.h"

namespace rebote {

inline std::vector<RoomId> playable_rooms() {
  std::vector<RoomId> rooms;
  for (RoomId room = R_NIVEL_01_V1; number(room) < kRoomCount; room = after(room, 1)) rooms.push_back(room);
  return rooms;
}

inline int placed(RoomId room, const ClassSet& ids) {
  const auto& placements = shipped_content().resources.rooms[number(room)].placements;
  return static_cast<int>(
      std::ranges::count_if(placements, [&](const Placement& p) { return ids.contains(p.id); }));
}

// The lines of a driver script, the first of which enters the room.
inline std::vector<std::string> replay_of(RoomId room) {
  std::istringstream script(contents_of(std::string(REBOTE_REPLAYS "/").append(name_of(room)) + ".txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(script, line);) lines.push_back(line);
  return lines;
}

}  // namespace rebote
