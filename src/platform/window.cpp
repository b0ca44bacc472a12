/*
 * Opens the game's window, passes its events on and paces its frames. The events go to the
 * controls, while fresh key presses and a wish to quit are kept for the caller. Resting ends one
 * frame and begins the next: it notes the time and the processor work so far, from which the next
 * rest works out how long to sleep.
 */
#include "platform/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <thread>

namespace rebote {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kUsualRefreshRate = 60;
constexpr double kThriftyShareOfCore = 0.3;
// After this long with no event, nobody is waiting for a quick answer.
constexpr std::chrono::seconds kLeftAlone{2};

void shrink_to_desktop(SDL_Window* window) {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &desktop) < 0) return;
  // Being too small in one direction is enough to shrink the window, and the fit then keeps the
  // view's proportions.
  if (desktop.w >= kWidth && desktop.h >= kHeight) return;
  const Box fit = letterbox(desktop.w, desktop.h);
  SDL_SetWindowSize(window, static_cast<int>(fit.width()), static_cast<int>(fit.height()));
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void fill_display(SDL_Window* window) {
  // With no window manager, nobody else would give the window its size.
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) == 0) {
    SDL_SetWindowSize(window, display.w, display.h);
    SDL_SetWindowPosition(window, display.x, display.y);
  }
  SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void set_icon(SDL_Window* window, const Content& content) {
  const SpriteId sprite = content.find_sprite("window_icon");
  if (sprite == SpriteId::none) return;
  // A picture that cannot be loaded is no error: the window just goes without its icon.
  const Surface icon(IMG_Load(content.image_file(sprite, 0).c_str()));
  if (icon) SDL_SetWindowIcon(window, icon.get());
}

}  // namespace

Window::Window(const Content& content, bool fullscreen)
    : screen_(Screen::Mode::window, kWidth, kHeight), painter(content, screen_.renderer()) {
  SDL_Window* window = screen_.window();
  set_icon(window, content);
  shrink_to_desktop(window);
  SDL_SetWindowMinimumSize(window, kViewWidth / 4, kViewHeight / 4);
  if (fullscreen) fill_display(window);
  // Nothing is typed here, and an input method would swallow the letter keys.
  SDL_StopTextInput();
  // Shown last, so that the player does not see it change size or place.
  SDL_ShowWindow(window);
}

std::vector<SDL_Keycode> Window::listen(const Pose& view) {
  // Takes in any waiting resize first, so that the controls map the pointer with the window's
  // present size.
  SDL_PumpEvents();
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(screen_.window(), &width, &height);
  controls.face(width, height, view);

  std::vector<SDL_Keycode> keys;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    controls.take(event);
    // The start of the frame is precise enough, since rest() compares it with a later frame's
    // start.
    last_event_ = frame_began_;
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_KEYDOWN && !event.key.repeat) keys.push_back(event.key.keysym.sym);
  }
  return keys;
}

void Window::rest(bool thrifty) {
  SDL_DisplayMode display{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(screen_.window()), &display);
  // SDL gives a rate of 0 when it does not know it, and the zeroed struct gives the same if the
  // call fails.
  const int rate = display.refresh_rate > 0 ? display.refresh_rate : kUsualRefreshRate;
  // A little short, so that it never costs a frame where vsync does work.
  double seconds = 0.95 / rate;
  if (thrifty) {
    const double work = static_cast<double>(std::clock() - work_before_frame_) / CLOCKS_PER_SEC;
    const double most_steps = frame_began_ - last_event_ > kLeftAlone ? 2.5 : 1;
    // Sleeping longer holds the work to its share of the time: 6 ms of work asks for a frame of 20
    // ms. The cap keeps heavy work from stalling the game, and also bounds the first rest, which
    // counts all work since the program began.
    seconds = std::max(seconds, std::min(work / kThriftyShareOfCore, most_steps / kStepsPerSecond));
  }
  // Counted from the frame's start, so if drawing or vsync has already used up the time, this
  // returns at once.
  std::this_thread::sleep_until(frame_began_ + std::chrono::duration<double>(seconds));
  frame_began_ = std::chrono::steady_clock::now();
  work_before_frame_ = std::clock();
}

}  // namespace rebote
