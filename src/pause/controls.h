// What the buttons that pause and those that resume have in common.
#pragma once

#include "catalog/layers.h"
#include "runtime/classes.h"

namespace rebote {

// Either key pauses a running level and resumes a paused one. Backspace is a phone's back key.
inline constexpr Gesture kPauseKeys[] = {press(Button::escape), press(Button::backspace)};

// The button in the corner of a level. Its box is large, for a thumb in a hurry, and its picture fills it, so
// that a tap on what looks like the level beside it never pauses.
inline void define_corner_buttons(Classes& classes, const ClassSet& ids) {
  classes.define(ids).shape(Box::centred(60, 60)).layer(layer::kHud).pinned();
}

}  // namespace rebote
