/*
 * Turns the catalog's lists into tables of names at compile time, and looks them up in both
 * directions. Going from a constant to its name is a plain array access; going from a name to its
 * constant uses a hash index, built from the same table at the first call. The views point to
 * string literals, so they stay valid for the whole run.
 */
#include "catalog/names.h"

#include <array>
#include <span>
#include <unordered_map>

namespace rebote {
namespace {

using Names = std::span<const std::string_view>;

constexpr auto kClassNames = [] {
  // Classes carry explicit numbers, so the table may have gaps. These stay empty views.
  std::array<std::string_view, kClassLimit> names{};
#define CLASS(name, class_number) names[class_number] = #name;
#include "catalog/classes.def"
#undef CLASS
  return names;
}();

// Here a name's position is its number, because catalog/rooms.h counts through the same list in
// the same order.
constexpr std::string_view kRoomNames[] = {
#define ROOM(name) #name,
#include "catalog/rooms.def"
#undef ROOM
};

constexpr std::string_view kSoundNames[] = {
#define SOUND(name) #name,
#include "catalog/sounds.def"
#undef SOUND
};

constexpr std::string_view kSpriteNames[] = {
#define SPRITE(name) #name,
#include "catalog/sprites.def"
#undef SPRITE
};

// Sprites that only a sheet names are numbered past the end of their table, and so get the empty
// name.
std::string_view name_in(Names names, std::size_t index) { return index < names.size() ? names[index] : ""; }

template <typename Id>
class Index {
 public:
  explicit Index(Names names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      // Gaps are left out, or an empty name would find a class that does not exist.
      if (!names[i].empty()) ids_.emplace(names[i], static_cast<Id>(i));
    }
  }

  std::optional<Id> find(std::string_view name) const {
    const auto entry = ids_.find(name);
    return entry == ids_.end() ? std::nullopt : std::optional(entry->second);
  }

 private:
  std::unordered_map<std::string_view, Id> ids_;
};

}  // namespace

std::string_view name_of(ClassId id) { return name_in(kClassNames, number(id)); }
std::string_view name_of(RoomId id) { return name_in(kRoomNames, number(id)); }
std::string_view name_of(SoundId id) { return name_in(kSoundNames, number(id)); }
std::string_view name_of(SpriteId id) { return name_in(kSpriteNames, number(id)); }

std::optional<ClassId> find_class(std::string_view name) {
  static const Index<ClassId> index(kClassNames);
  return index.find(name);
}

std::optional<RoomId> find_room(std::string_view name) {
  static const Index<RoomId> index(kRoomNames);
  return index.find(name);
}

}  // namespace rebote
