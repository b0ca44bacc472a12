/*
 * Turns the names written in content files into ids, through the catalogue's lookups or the
 * sprites already loaded. A failed lookup ends in `where.refuse`, which must not return: the lines
 * after it use the id unchecked.
 */
#include "content/references.h"

#include <fmt/core.h>

#include "catalog/names.h"

namespace rebote {

ClassId class_named(std::string_view name, const Field& where) {
  const std::optional<ClassId> id = find_class(name);
  if (!id) where.refuse(fmt::format("there is no class '{}'", name));
  return *id;
}

RoomId room_named(std::string_view name, const Field& where) {
  const std::optional<RoomId> id = find_room(name);
  if (!id) where.refuse(fmt::format("there is no room '{}'", name));
  return *id;
}

SpriteId sprite_named(const Content& content, std::string_view name, const Field& where) {
  const SpriteId id = content.find_sprite(name);
  if (id == SpriteId::none) where.refuse(fmt::format("there is no sprite '{}'", name));
  return id;
}

}  // namespace rebote
