#include "pause/pause.h"

namespace rebote {

void define_pause(Classes&) {}

}  // namespace rebote
