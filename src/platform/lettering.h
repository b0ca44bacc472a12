// Text, set at the window's resolution and kept as textures.
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "platform/canvas.h"
#include "runtime/resources.h"

namespace rebote {

class Lettering {
 public:
  // The canvas must outlive it. Throws PlatformError where the folder lacks a font.
  Lettering(const std::filesystem::path& fonts, Canvas& canvas);

  // The box that the text takes, around the point that the caption belongs to.
  Box measure(const Caption& caption);
  void draw(const Caption& caption, Point origin);

 private:
  using Font = Owned<TTF_Font, TTF_CloseFont>;
  // The text, its size and wrap in the window's pixels, and its alignment.
  using Key = std::tuple<std::string, int, int, Align>;

  struct Block {
    Image image;
    Point size;  // in the window's pixels
  };

  TTF_Font* font_for(const std::string& text) const;
  const Block& set(const Caption& caption);

  Canvas* canvas_;
  Running library_;
  Font display_;
  Font fallback_;
  std::map<Key, Block> blocks_;
};

}  // namespace rebote
