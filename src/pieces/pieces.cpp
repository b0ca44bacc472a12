#include "pieces/pieces.h"

namespace rebote {

void define_pieces(Classes&) {}

}  // namespace rebote
