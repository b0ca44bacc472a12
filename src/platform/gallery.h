// The baked art as textures, and the drawing of a sprite with all that its sheet says of it.
#pragma once

#include <vector>

#include "content/content.h"
#include "platform/canvas.h"
#include "platform/slices.h"

namespace rebote {

// One showing of a sprite.
struct Figure {
  Pose pose;
  double age = 0;  // steps since its animation began
  Box growth;      // how far each edge has been moved, rightward or downward, by stretching
  bool flipped = false;
  double travelled = 0;  // by the level, for a sprite with parallax
  Paint paint;
};

class Gallery {
 public:
  // The memory that its images may take. Those longest unseen make way.
  static constexpr std::size_t kMostBytes = 120 << 20;

  // Both must outlive it.
  Gallery(const Content& content, Canvas& canvas);

  // With the sprites that lie over it. SpriteId::none draws nothing.
  void draw(SpriteId sprite, const Figure& figure);
  // Stretched so that its picture takes exactly `place`.
  void draw_over(SpriteId sprite, const Box& place);

  // An image is read when it is first drawn, or before by this. Each call reads at most one of the sprite and
  // those over it; false when none was left.
  bool read_ahead(SpriteId sprite);
  std::size_t bytes() const { return bytes_; }

 private:
  static constexpr std::uint64_t kUnread = UINT64_MAX;

  struct Entry {
    std::vector<Image> images;
    SpriteId over = SpriteId::none;
    std::uint64_t last_use = kUnread;
  };

  const Image& image(SpriteId id, std::size_t drawing);
  void make_room();
  void draw_layer(SpriteId id, const Figure& figure);

  const Content* content_;
  Canvas* canvas_;
  std::vector<Entry> entries_;  // by SpriteId
  std::uint64_t uses_ = 0;
  std::size_t bytes_ = 0;
  // Kept between calls only for their memory.
  std::vector<Slice> columns_;
  std::vector<Slice> rows_;
};

}  // namespace rebote
