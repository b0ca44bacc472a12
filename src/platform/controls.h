// Turns the events of mouse, fingers and keys into the game's input.
#pragma once

#include <SDL_events.h>

#include <set>

#include "platform/view.h"

namespace rebote {

class Controls {
 public:
  // How the room lies in the window now. A pointer at rest is then over another place of the room.
  void face(int window_width, int window_height, const Pose& view);
  void take(const SDL_Event& event);
  Input next_step() { return queue_.next_step(); }

  // Drops all that is held or waiting, without a release: that would be a click on what comes next.
  void forget();

 private:
  // A key, a mouse button or a finger. Several can hold one button; it is up when the last lets go.
  struct Holder {
    Button button;
    std::int64_t id;

    auto operator<=>(const Holder&) const = default;
  };

  void point(Point in_window);
  void set(Holder holder, bool down);

  int width_ = kViewWidth;
  int height_ = kViewHeight;
  Pose view_ = {kViewCentre};
  Point in_window_;
  std::set<Holder> holders_;
  InputQueue queue_;
};

}  // namespace rebote
