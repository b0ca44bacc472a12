// Finds the parts of a picture that are not clear. Without a graphics card a clear pixel costs as much to
// draw as any other, and overlays, frames and silhouettes are mostly clear.
#pragma once

#include <SDL_surface.h>

#include <vector>

#include "runtime/geometry.h"

namespace rebote {

// Boxes, in shares of the picture's size, that do not overlap and hold all that can be seen of it. The
// surface is in ARGB8888.
std::vector<Box> coverage_of(const SDL_Surface& picture);

}  // namespace rebote
