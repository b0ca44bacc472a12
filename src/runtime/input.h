// What the player does, cut into steps.
#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "runtime/geometry.h"
#include "runtime/ids.h"

namespace rebote {

// In the order of delivery: keys before pointer buttons. A touch is the left button.
enum class Button : std::uint8_t { up, escape, backspace, del, control, x, a, s, left, right };
inline constexpr std::size_t kButtonCount = number(Button::right) + 1;

// A button is held in the step of its press, and no longer in the step of its release.
enum class Edge : std::uint8_t { press, hold, release };

// The two places differ only while the view is turned.
struct Pointer {
  Point in_room;
  Point on_screen;

  static constexpr Pointer at(Point point) { return {point, point}; }
};

// The input of one step.
struct Input {
  Pointer pointer;
  Pointer hold_start;  // where the left button last went down

  constexpr bool has(Button button, Edge edge) const { return (edges_ & bit(button, edge)) != 0; }
  constexpr bool held(Button button) const { return has(button, Edge::hold); }
  constexpr bool idle() const { return edges_ == 0; }

  // Becomes the input of the next step, in which `button` is down or up.
  constexpr void carry(Button button, bool down) {
    const bool was_down = held(button);
    edges_ &= ~(bit(button, Edge::press) | bit(button, Edge::hold) | bit(button, Edge::release));
    if (down) edges_ |= bit(button, Edge::hold);
    if (down != was_down) edges_ |= bit(button, down ? Edge::press : Edge::release);
    if (down && !was_down && button == Button::left) hold_start = pointer;
  }

 private:
  static constexpr std::uint32_t bit(Button button, Edge edge) {
    return 1U << (number(button) * 3 + number(edge));
  }

  std::uint32_t edges_ = 0;
};

// Gathers events as they arrive and deals them out, one change a step for each button, so that the
// quickest tap is still a press, a held step and a release.
class InputQueue {
 public:
  void point(Pointer pointer) { pointer_ = pointer; }
  void set(Button button, bool down);
  void release_all();

  Input next_step();

 private:
  struct Change {
    bool down;
    Pointer pointer;
  };

  std::array<std::deque<Change>, kButtonCount> changes_;
  Pointer pointer_;
  Input input_;
};

}  // namespace rebote
