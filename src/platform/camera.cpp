/*
 * Paints a game on an offscreen screen, reads the pixels back and writes them as a PNG.
 */
#include "platform/camera.h"

#include <SDL_image.h>

#include "platform/painter.h"
#include "platform/screen.h"

namespace rebote {

struct Camera::Parts {
  Parts(const Content& content, int width, int height)
      : screen(Screen::Mode::offscreen, width, height), painter(content, screen.renderer()) {}

  // Must stay ahead of the painter, which is built on its renderer and has to be destroyed first.
  Screen screen;
  Painter painter;
};

Camera::Camera(const Content& content, int width, int height)
    : parts_(std::make_unique<Parts>(content, width, height)) {}

// Defined here because deleting Parts needs its full definition.
Camera::~Camera() = default;

void Camera::shoot(const Game& game, const std::filesystem::path& png) {
  parts_->painter.paint(game);
  check(IMG_SavePNG(parts_->screen.read_pixels().get(), png.c_str()), "cannot write " + png.string());
}

}  // namespace rebote
