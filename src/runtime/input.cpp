/*
 * Keeps a queue of changes for each button, filled by set and drained by next_step, while input_
 * carries the held state between steps.
 */
#include "runtime/input.h"

namespace rebote {

void InputQueue::set(Button button, bool down) {
  std::deque<Change>& changes = changes_[number(button)];
  // Compared with the last queued state, so a repeated down adds nothing.
  const bool will_be_down = changes.empty() ? input_.held(button) : changes.back().down;
  if (down != will_be_down) changes.push_back({down, pointer_});
}

void InputQueue::release_all() {
  for (std::size_t button = 0; button < kButtonCount; ++button) set(static_cast<Button>(button), false);
}

Input InputQueue::next_step() {
  // A click counts where it was made, not where the pointer has gone since.
  const std::deque<Change>& clicks = changes_[number(Button::left)];
  // Must precede carry, which copies the pointer into hold_start.
  input_.pointer = clicks.empty() ? pointer_ : clicks.front().pointer;

  for (std::size_t i = 0; i < kButtonCount; ++i) {
    const auto button = static_cast<Button>(i);
    std::deque<Change>& changes = changes_[i];
    input_.carry(button, changes.empty() ? input_.held(button) : changes.front().down);
    if (!changes.empty()) changes.pop_front();
  }
  return input_;
}

}  // namespace rebote
