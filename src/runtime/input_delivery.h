// Hands a step's input to the handlers that wait for it.
#pragma once

#include "runtime/stage.h"

namespace rebote {

// Each gesture reaches the instances that have a handler for it when its delivery begins, once each,
// through the class that the instance has when its turn comes.
void deliver_input(Stage& stage);

}  // namespace rebote
