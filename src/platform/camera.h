// Takes pictures of a game without a display, with the painter that the window uses.
#pragma once

#include <filesystem>
#include <memory>

#include "content/content.h"
#include "game/game.h"

namespace rebote {

class Camera {
 public:
  // The content must outlive it. Both calls throw std::runtime_error.
  explicit Camera(const Content& content, int width = 2 * kViewWidth, int height = 2 * kViewHeight);
  ~Camera();

  void shoot(const Game& game, const std::filesystem::path& png);

 private:
  // Keeps SDL's headers from those who only want a picture.
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace rebote
