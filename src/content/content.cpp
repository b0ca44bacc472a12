/*
 * Fills a `Content` from the data folder in one pass, each reader building on what the ones before
 * it left there. Sprites come first, because their numbers are what the layer checks and the looks
 * of the classes refer to. What the folder merely lacks is noted in `missing`, while
 * contradictions, such as two sprites of one name, throw.
 */
#include "content/content.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "catalog/names.h"
#include "catalog/sounds.h"
#include "catalog/sprites.h"
#include "content/fields.h"
#include "content/rooms.h"

namespace rebote {
namespace {

namespace fs = std::filesystem;

// The sprites that the code names keep their numbers; all others follow them.
void read_sprites(Content& content) {
  std::vector<Sprite>& sprites = content.sprites;
  // Placeholders with a name and no drawings hold the first numbers, so that the constants in
  // catalog/sprites.h index this vector.
  for (std::size_t i = 0; i < kNamedSpriteCount; ++i) {
    sprites.push_back({.name = std::string(name_of(static_cast<SpriteId>(i)))});
  }
  for (const fs::path& table : toml_files_in(content.folder / "art")) {
    for (Sprite& sprite : read_sprite_sheet(table)) {
      const SpriteId id = content.find_sprite(sprite.name);
      if (id == SpriteId::none) {
        sprites.push_back(std::move(sprite));
      } else if (number(id) < kNamedSpriteCount && sprites[number(id)].drawings.empty()) {
        sprites[number(id)] = std::move(sprite);
      } else {
        throw ContentError(fmt::format("{}: another sheet has a sprite '{}'", sprite.place, sprite.name));
      }
    }
  }
  // Done last, when the order is final, so that both vectors share their numbering.
  for (const Sprite& sprite : sprites) content.resources.sprites.push_back({sprite.name, sprite.steps});
}

void check_sprites(Content& content) {
  for (std::size_t i = 0; i < kNamedSpriteCount; ++i) {
    if (content.sprites[i].drawings.empty()) content.missing.push_back("sprite " + content.sprites[i].name);
  }
  for (int i = 1; i <= kBackgroundCount; ++i) {
    if (content.background(i) == SpriteId::none) content.missing.push_back(fmt::format("background {}", i));
  }
  // Counts the sprite itself: a chain of eight passes, and the eighth may not name a ninth. The
  // limit also ends a chain that leads back to itself.
  constexpr int kMostLayers = 8;
  for (const Sprite& sprite : content.sprites) {
    const Sprite* layer = &sprite;
    for (int depth = 1; !layer->over.empty(); ++depth) {
      const SpriteId over = content.find_sprite(layer->over);
      if (over == SpriteId::none || depth == kMostLayers) {
        throw ContentError(fmt::format("{}: cannot lay '{}' over it", layer->place, layer->over));
      }
      layer = &content.sprites[number(over)];
    }
  }
}

// A sprite dresses the class of its own name, then those it lists. Where several claim one class,
// the sprite with the highest number wins, since later assignments replace earlier ones.
void assign_looks(Content& content) {
  for (std::size_t i = 0; i < content.sprites.size(); ++i) {
    const Sprite& sprite = content.sprites[i];
    const auto id = static_cast<SpriteId>(i);
    const auto look_of = [&](const std::string& name) -> ClassLook& {
      const std::optional<ClassId> wearer = find_class(name);
      if (!wearer) throw ContentError(fmt::format("{}: there is no class '{}'", sprite.place, name));
      return content.resources.looks[number(*wearer)];
    };
    if (find_class(sprite.name)) look_of(sprite.name).sprite = id;
    for (const std::string& name : sprite.classes) look_of(name).sprite = id;
    for (const std::string& name : sprite.behind) look_of(name).backdrop = id;
  }
}

// The build writes each sound's length in seconds beside it.
void read_sound_lengths(Content& content) {
  constexpr double kLongest = 3600;
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    const auto id = static_cast<SoundId>(i);
    // Stays zero when the length file is absent or unreadable, which the test below then counts as
    // missing.
    double seconds = 0;
    std::ifstream(content.sound_file(id).replace_extension(".length")) >> seconds;
    if (seconds > 0 && seconds < kLongest && fs::exists(content.sound_file(id))) {
      // The product is cut to a whole number, so the extra step keeps the count from falling short
      // of the sound's end.
      content.resources.sound_steps[i] = static_cast<int>(seconds * kStepsPerSecond) + 1;
    } else {
      content.missing.push_back(fmt::format("sound {}", name_of(id)));
    }
  }
}

}  // namespace

SpriteId Content::find_sprite(std::string_view name) const {
  const auto sprite = std::ranges::find(sprites, name, &Sprite::name);
  return sprite == sprites.end() ? SpriteId::none : static_cast<SpriteId>(sprite - sprites.begin());
}

// Number 7 becomes "BACKGROUND_07"; the zero is part of the name to find.
SpriteId Content::background(int background_number) const {
  return find_sprite(fmt::format("BACKGROUND_{:02}", background_number));
}

// Indexes without a check, so the sprite must be one that exists.
fs::path Content::image_file(SpriteId sprite, std::size_t drawing) const {
  return folder / "art" / sprites[number(sprite)].image_file(drawing);
}

fs::path Content::sound_file(SoundId sound) const {
  return folder / "music" / fmt::format("{}.ogg", name_of(sound));
}

// `assign_looks` needs the final numbers from `read_sprites`, so the order matters.
Content load_content(const fs::path& folder) {
  Content content = {.folder = folder};
  read_sprites(content);
  check_sprites(content);
  assign_looks(content);
  read_sound_lengths(content);
  read_rooms(content);
  return content;
}

fs::path default_data_folder() {
  std::error_code ignored;
  // A program at /usr/bin/rebote with no data/rooms beside it gets /usr/share/rebote. If the link
  // cannot be read, the path is empty and the search is relative to the working directory.
  const fs::path here = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  const fs::path beside = here / "data";
  return fs::is_directory(beside / "rooms", ignored) ? beside : here.parent_path() / "share" / "rebote";
}

}  // namespace rebote
