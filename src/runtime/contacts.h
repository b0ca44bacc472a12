// Finds what touches what after the move, and runs the contact handlers.
#pragma once

#include "runtime/stage.h"

namespace rebote {

// Instances take their turns in the order of their class numbers, and each meets its partners in that
// order too. A contact is tested when its turn comes, so a landing decides what else is touched.
void run_contacts(Stage& stage);

}  // namespace rebote
