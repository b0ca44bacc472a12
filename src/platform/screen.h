// An SDL window with its renderer, on the desktop or nowhere.
#pragma once

#include "platform/sdl.h"

namespace rebote {

class Screen {
 public:
  enum class Mode { window, offscreen };

  // The window starts hidden. Throws PlatformError, also where a window is wanted and there is no display to
  // show it on.
  Screen(Mode mode, int width, int height);

  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }

  // What has been drawn and not yet presented, as 24-bit RGB.
  Surface read_pixels() const;

 private:
  Running video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace rebote
