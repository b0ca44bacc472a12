// Draws a game. It only reads the game, and remembers nothing of it from one frame to the next.
#pragma once

#include <vector>

#include "game/game.h"
#include "platform/effects.h"
#include "platform/gallery.h"
#include "platform/lettering.h"

namespace rebote {

// The last moment of a step: all stands where the step left it, and no animation has begun the next.
inline constexpr double kEndOfStep = 1 - 1e-6;

class Painter {
 public:
  // Both must outlive it.
  Painter(const Content& content, SDL_Renderer* renderer);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // A whole frame, bars and all. `between` is the share of a step that has passed since the game's last.
  void paint(const Game& game, double between = kEndOfStep);
  // Reads one more picture of the backgrounds, which are too large to wait for in the middle of a level.
  void read_ahead();

  // For drawing on top of a frame.
  Canvas canvas;
  Gallery gallery;
  Lettering lettering;

 private:
  struct Frame;

  void paint_room(const Frame& frame, bool whole);
  void paint_turned(const Frame& frame, const Pose& view);
  void paint_background(const Frame& frame);
  void paint_effects(const Frame& frame, Effect::Kind kind);
  void paint_instance(const Frame& frame, const Instance& instance, const Pose& view = {kViewCentre});

  Effects effects_;
  std::vector<SpriteId> backgrounds_;  // by their number
};

}  // namespace rebote
