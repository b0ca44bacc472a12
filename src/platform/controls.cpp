/*
 * Translates SDL events into buttons and pointer places and feeds them to a queue, from which the
 * game takes one step of input at a time. `holders_` remembers who presses what, so that a shared
 * button is let go only with its last holder. The pointer is kept in window coordinates, and
 * face() places it anew whenever the window or the view changes.
 */
#include "platform/controls.h"

#include <algorithm>

namespace rebote {
namespace {

// Keys may share a button: with both Ctrl keys down, letting go of one leaves Button::control
// held.
constexpr std::pair<SDL_Keycode, Button> kKeys[] = {
    {SDLK_UP, Button::up},
    {SDLK_ESCAPE, Button::escape},
    {SDLK_BACKSPACE, Button::backspace},
    {SDLK_AC_BACK, Button::backspace},
    {SDLK_DELETE, Button::del},
    {SDLK_LCTRL, Button::control},
    {SDLK_RCTRL, Button::control},
    {SDLK_x, Button::x},
    {SDLK_a, Button::a},
    {SDLK_s, Button::s},
};

// No finger has this id.
constexpr std::int64_t kMouse = INT64_MIN;

}  // namespace

void Controls::face(int window_width, int window_height, const Pose& view) {
  width_ = window_width;
  height_ = window_height;
  view_ = view;
  point(in_window_);
}

void Controls::take(const SDL_Event& event) {
  const auto middle_of_pixel = [](int x, int y) { return Point{x + 0.5, y + 0.5}; };
  switch (event.type) {
    // SDL tells of the first finger as a mouse too.
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) point(middle_of_pixel(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& click = event.button;
      if (click.which == SDL_TOUCH_MOUSEID) break;
      point(middle_of_pixel(click.x, click.y));
      if (click.button == SDL_BUTTON_LEFT) set({Button::left, kMouse}, click.state == SDL_PRESSED);
      if (click.button == SDL_BUTTON_RIGHT) set({Button::right, kMouse}, click.state == SDL_PRESSED);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives fingers as shares of the window: 0.25 across a width of 800 is 200.
      point({1.0 * event.tfinger.x * width_, 1.0 * event.tfinger.y * height_});
      if (event.type != SDL_FINGERMOTION)
        set({Button::left, event.tfinger.fingerId}, event.type == SDL_FINGERDOWN);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      for (const auto& [key, button] : kKeys) {
        // Repeats are dropped, so a key held down is a single press.
        if (key == event.key.keysym.sym && !event.key.repeat) set({button, key}, event.type == SDL_KEYDOWN);
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Keys let go while another window has the focus send no release here, so every holder is
        // dropped at once.
        holders_.clear();
        queue_.release_all();
      }
      break;
    default:
      break;
  }
}

void Controls::forget() {
  holders_.clear();
  queue_ = {};
  // The new queue has not been told of a pointer, so it gets the last known place.
  point(in_window_);
}

void Controls::point(Point in_window) {
  in_window_ = in_window;
  queue_.point(pointer_at(in_window, letterbox(width_, height_), view_));
}

// A release whose press was forgotten erases nothing and merely reports the button as up.
void Controls::set(Holder holder, bool down) {
  if (down) {
    holders_.insert(holder);
  } else {
    holders_.erase(holder);
  }
  queue_.set(holder.button, std::ranges::count(holders_, holder.button, &Holder::button) > 0);
}

}  // namespace rebote
