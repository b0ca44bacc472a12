// Pads and orbs, as the forms answer them.
#pragma once

#include <optional>
#include <vector>

#include "runtime/classes.h"

namespace rebote {

// What one pad or orb does to one form. A pad acts on contact; an orb acts once, and only while the button
// or the up arrow is held.
struct Spring {
  ClassId piece;
  double speed;  // replaces the vertical speed
  std::optional<ClassId> becomes;
};

using Springs = std::vector<Spring>;

void answer_springs(Definition& form, const Springs& springs);

// The red orb takes the form's place: the form goes, and the orb plays on as `hold_state`.
void answer_hold_orb(Definition& form, ClassId hold_state);

}  // namespace rebote
