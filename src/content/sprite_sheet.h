// The table beside an art sheet: which drawings make which sprite, and how it is shown.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace rebote {

// How a picture follows an instance that its room has stretched.
enum class Fit {
  fixed,    // keeps its size
  stretch,  // is scaled
  tile,     // keeps its border and repeats its middle
  frame,    // keeps its border and scales its middle
};

// docs/art.md explains each field.
struct Sprite {
  std::string name;
  std::string place;                  // of its entry, as "FILE:LINE"
  std::vector<std::string> drawings;  // none for an unseen sprite that only keeps time
  Box bounds;                         // of the drawings, around the instance's position
  double zoom = 1;
  bool flip = false;
  double resolution = 2.25;  // texels to a pixel of the view; 2.25 is sharp at 1920 x 1080

  Fit fit = Fit::fixed;
  Box border;  // widths of the four edges
  bool tint = true;
  bool additive = false;
  double parallax = 0;

  int steps = 1;  // of one pass of its animation
  bool loop = true;
  double spin = 0;
  std::vector<double> alpha;
  std::vector<double> scale;

  std::string over;
  std::vector<std::string> classes;
  std::vector<std::string> behind;

  // The bounds as baked: zoomed and flipped.
  Box picture() const;
  // The baked image of one of its drawings.
  std::string image_file(std::size_t drawing) const;
};

// Throws ContentError.
std::vector<Sprite> read_sprite_sheet(const std::filesystem::path& table);

}  // namespace rebote
