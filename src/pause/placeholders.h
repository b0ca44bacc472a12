// The stand-ins that keep the player's place, out of harm's way, while a level is paused.
#pragma once

#include "runtime/classes.h"
#include "runtime/stage.h"

namespace rebote {

// Replaces each form by its placeholder. Only the position passes over.
void capture_forms(Stage& stage);
// Turns each placeholder back into a form, at rest.
void restore_forms(Stage& stage);

void define_placeholders(Classes& classes);

}  // namespace rebote
