/*
 * Starts SDL's video, opens a hidden window and puts a renderer on it; a step that fails throws
 * PlatformError. The members are built in that order and released in the reverse one, so video
 * stops last. What the renderer has drawn can be read back into memory.
 */
#include "platform/screen.h"

#include <string_view>

namespace rebote {
namespace {

void stop_video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

int start_video(Screen::Mode mode) {
  if (mode == Screen::Mode::offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With no window to close, Ctrl-C has to end the program as usual.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) return -1;

  // Finding no display, SDL falls back to a driver that shows nothing, and the game would run unseen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // A Running whose constructor throws never calls its stop function, so video has to be stopped
    // here. SDL_SetError returns -1, which then becomes the exception.
    stop_video();
    return SDL_SetError("no X11 or Wayland display was found");
  }
  return 0;
}

}  // namespace

Screen::Screen(Mode mode, int width, int height)
    : video_(start_video(mode), "cannot open a window", stop_video) {
  constexpr Uint32 kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  window_.reset(
      check(SDL_CreateWindow("Rebote", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, kFlags),
            "cannot open a window"));
  const Uint32 vsync = mode == Mode::offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
  renderer_.reset(check(SDL_CreateRenderer(window(), -1, vsync), "cannot draw in the window"));
}

Surface Screen::read_pixels() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer(), &width, &height);
  Surface picture(check(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24),
                        "no room for a picture"));
  // Given no rectangle, SDL 2 reads just the current viewport, while the picture has room for the
  // whole output.
  SDL_RenderSetViewport(renderer(), nullptr);
  check(SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch),
        "cannot read the picture");
  return picture;
}

}  // namespace rebote
