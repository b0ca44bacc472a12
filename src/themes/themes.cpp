#include "themes/themes.h"

namespace rebote {

void define_themes(Classes&) {}

}  // namespace rebote
