/*
 * Fills the content's rooms and courses from the folders of screens, phrases and levels. Screens
 * are read first, because their files also hold the templates that levels use, and the kit of
 * phrases must be ready before any level. Both kinds of room go through `install`, which lets a
 * room be made once, and whatever is still empty at the end is listed as missing.
 */
#include "content/rooms.h"

#include <fmt/core.h>

#include <deque>

#include "catalog/names.h"
#include "catalog/rooms.h"
#include "catalog/sprites.h"
#include "content/level.h"
#include "content/references.h"
#include "content/room_builder.h"

namespace rebote {
namespace {

// Keeps parsed files alive for as long as fields point into them.
class Documents {
 public:
  std::vector<Field> read_folder(const std::filesystem::path& folder) {
    std::vector<Field> files;
    for (const auto& file : toml_files_in(folder)) {
      files.emplace_back(tables_.emplace_back(parse_toml_file(file)));
    }
    return files;
  }

 private:
  // A deque leaves its elements where they are when it grows at the end. In a vector, reading the
  // next file could move the tables that earlier fields point into.
  std::deque<toml::table> tables_;
};

void install(Content& content, RoomId id, Room room, const Field& source) {
  Room& place = content.resources.rooms[number(id)];
  // Having placements is what marks a room as made, so a room installed with none can be installed
  // again.
  if (!place.placements.empty()) source.refuse(fmt::format("{} is made elsewhere too", name_of(id)));
  place = std::move(room);
}

void read_screens(Content& content, const std::vector<Field>& files, const FieldsByName& templates) {
  for (const auto& [name, entry] : gather(files, "room")) {
    const RoomId id = room_named(name, entry);
    entry.allow_keys({"background", "place"});
    RoomBuilder builder(content, templates);
    builder.room.background = entry.at("background").integer(1, kBackgroundCount);
    builder.place(entry.at("place").list());
    install(content, id, std::move(builder.room), entry);
  }
}

}  // namespace

void read_rooms(Content& content) {
  // Both lists are indexed by room id, so they need their full length before the first `install`.
  content.resources.rooms.resize(kRoomCount);
  content.courses.resize(kRoomCount);

  // Must outlive the templates and the kit, which are used until the last level is read.
  Documents documents;
  const std::vector<Field> screens = documents.read_folder(content.folder / "rooms");
  for (const Field& file : screens) file.allow_keys({"room", "template"});
  const FieldsByName templates = gather(screens, "template");
  read_screens(content, screens, templates);

  const Kit kit = read_kit(content, documents.read_folder(content.folder / "phrases"));
  for (const Field& level : documents.read_folder(content.folder / "rooms" / "levels")) {
    for (PlayableRoom& playable : read_level(content, kit, templates, level)) {
      install(content, playable.id, std::move(playable.room), level);
      content.courses[number(playable.id)] = std::move(playable.course);
    }
  }

  for (std::size_t i = 0; i < kRoomCount; ++i) {
    // A room whose file was read but placed nothing counts as missing too.
    if (content.resources.rooms[i].placements.empty()) {
      content.missing.push_back(fmt::format("room {}", name_of(static_cast<RoomId>(i))));
    }
  }
}

}  // namespace rebote
