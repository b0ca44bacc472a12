#include "frontend/frontend.h"

#include "frontend/finish.h"

namespace rebote {

void define_frontend(Classes& classes, const Settings&) { define_finish_lines(classes); }

}  // namespace rebote
