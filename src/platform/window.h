// The game's window: its picture, its controls and the beat of its frames.
#pragma once

#include <chrono>
#include <ctime>
#include <vector>

#include "platform/controls.h"
#include "platform/painter.h"
#include "platform/screen.h"

namespace rebote {

class Window {
  Screen screen_;  // first, so that it outlives the painter's textures

 public:
  // The content must outlive it. Throws PlatformError.
  Window(const Content& content, bool fullscreen);

  Painter painter;
  Controls controls;

  // Hands the waiting events to the controls, for a room that lies as `view` says. Returns the keys that
  // went down.
  std::vector<SDL_Keycode> listen(const Pose& view);
  // Whether the player has asked to close it.
  bool closed() const { return closed_; }
  bool minimised() const { return (SDL_GetWindowFlags(screen_.window()) & SDL_WINDOW_MINIMIZED) != 0; }

  // Shows what has been painted.
  void present() { SDL_RenderPresent(screen_.renderer()); }
  // Sleeps out the rest of the display's frame, where vsync has not done so. Where drawing is hard work for
  // the processor, a thrifty rest goes on for up to a step, and longer once the window is left alone.
  void rest(bool thrifty);

 private:
  bool closed_ = false;
  std::chrono::steady_clock::time_point frame_began_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point last_event_ = frame_began_;
  std::clock_t work_before_frame_ = 0;
};

}  // namespace rebote
