// Draws pictures in the coordinates of the view, at the resolution of the window.
#pragma once

#include <functional>
#include <vector>

#include "platform/sdl.h"
#include "platform/view.h"

namespace rebote {

inline constexpr Colour kInk = from_rgb(0x140a24);
inline constexpr Colour kMarigold = from_rgb(0xffb627);
inline constexpr Box kWholeImage = {0, 0, 1, 1};

struct Image {
  Texture texture;
  bool opaque = false;
  std::vector<Box> coverage;
  std::size_t bytes = 0;
};

struct Paint {
  Colour tint = kWhite;
  double alpha = 1;
  bool additive = false;
};

class Canvas {
 public:
  explicit Canvas(SDL_Renderer* renderer);

  // Clears the window and fits the view into it.
  void begin_frame();
  // The window's pixels to one of the view's.
  Point density() const { return density_; }
  // How many pictures, or parts of one, have been drawn in this frame.
  int copies() const { return copies_; }

  Image upload(SDL_Surface& surface) const;
  // Lays a part of the image, given in shares of its size, over `place`. A place whose top is below its
  // bottom shows it upside down.
  void draw(const Image& image, const Box& part, const Box& place, const Pose& pose, const Paint& paint);
  void fill(const Box& place, const Pose& pose, const Paint& paint);
  // The view as `draw_view` draws it, on an image that lasts until the next call.
  const Image& capture(const std::function<void()>& draw_view);

 private:
  SDL_BlendMode blend_mode(const Image& image, const Paint& paint) const;

  SDL_Renderer* renderer_;
  // SDL's software renderer knows no premultiplied alpha, and no fractions of a pixel.
  bool software_;
  SDL_Rect viewport_{};
  Point density_ = {1, 1};
  int copies_ = 0;
  Image white_;
  Image capture_;
  std::vector<SDL_Vertex> vertices_;  // kept between calls only for its memory
};

}  // namespace rebote
