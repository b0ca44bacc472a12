/*
 * Cuts a picture into square cells, joins neighbouring cells that show something into a run, and
 * stacks runs of the same width and place into taller boxes.
 */
#include "platform/coverage.h"

#include <algorithm>

namespace rebote {
namespace {

// In texels. A finer cut saves less than its triangles cost.
constexpr int kCell = 24;

// Filtering reaches one texel beyond the cell.
bool is_clear(const SDL_Surface& picture, int left, int top) {
  // For the cell at 24 this looks at columns 23 to 48, less at the picture's edge.
  const int from = std::max(left - 1, 0);
  const int to = std::min(left + kCell + 1, picture.w);
  for (int y = std::max(top - 1, 0); y < std::min(top + kCell + 1, picture.h); ++y) {
    const auto* row = static_cast<const Uint32*>(picture.pixels) + y * picture.pitch / sizeof(Uint32);
    if (std::any_of(row + from, row + to, [](Uint32 texel) { return texel >> 24 != 0; })) return false;
  }
  return true;
}

}  // namespace

std::vector<Box> coverage_of(const SDL_Surface& picture) {
  // The last cell may stick out: in a picture 30 wide it ends at 48, which is cut to 1.
  const auto share = [](int texels, int of) { return std::min(1.0, 1.0 * texels / of); };
  std::vector<Box> boxes;
  for (int top = 0; top < picture.h; top += kCell) {
    for (int right = 0; right < picture.w; right += kCell) {
      const int left = right;
      while (right < picture.w && !is_clear(picture, right, top)) right += kCell;
      // Nothing was joined, so this cell is clear. The loop's own step passes it, as it passes the
      // clear cell that ends a run.
      if (right == left) continue;

      const Box run = {share(left, picture.w), share(top, picture.h), share(right, picture.w),
                       share(top + kCell, picture.h)};
      // Exact comparison works, since edges that meet are computed from the same whole numbers.
      const auto above = std::ranges::find_if(boxes, [&](const Box& box) {
        return box.bottom == run.top && box.left == run.left && box.right == run.right;
      });
      if (above == boxes.end()) {
        boxes.push_back(run);
      } else {
        above->bottom = run.bottom;
      }
    }
  }
  return boxes;
}

}  // namespace rebote
