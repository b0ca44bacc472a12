// Everything in the data folder, read into plain data.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/content_error.h"
#include "content/course.h"
#include "content/sprite_sheet.h"
#include "runtime/resources.h"

namespace rebote {

struct Content {
  std::filesystem::path folder;
  Resources resources;
  std::vector<Sprite> sprites;  // by SpriteId
  std::vector<Course> courses;  // by RoomId; empty for a menu
  // The rooms, sprites and sounds that the catalog names and the folder lacks. They are left empty, so that
  // a tool can work on a level before its art is drawn.
  std::vector<std::string> missing;

  // SpriteId::none where there is no such sprite.
  SpriteId find_sprite(std::string_view name) const;
  SpriteId background(int background_number) const;
  std::filesystem::path image_file(SpriteId sprite, std::size_t drawing) const;
  std::filesystem::path sound_file(SoundId sound) const;
};

// Throws ContentError at the first bad file.
Content load_content(const std::filesystem::path& folder);

// The data folder of the running program: beside it in a build folder, or under share/ once installed.
std::filesystem::path default_data_folder();

}  // namespace rebote
