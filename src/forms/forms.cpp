#include "forms/forms.h"

namespace rebote {

void define_forms(Classes&) {}

}  // namespace rebote
