// Cuts a picture along one axis, so that it fits a stretched piece.
#pragma once

#include <vector>

#include "content/sprite_sheet.h"

namespace rebote {

struct Span {
  double from = 0;
  double to = 0;

  double length() const { return to - from; }
  bool operator==(const Span&) const = default;
};

struct Slice {
  Span part;  // in shares of the picture
  Span place;
};

// A picture along one axis.
struct Profile {
  Fit fit = Fit::fixed;
  double length = 0;
  double first_border = 0;
  double last_border = 0;
};

// Replaces `slices` with those that cover `place`, but only as far as they reach into `visible`.
void cut(const Profile& picture, Span place, Span visible, std::vector<Slice>& slices);

}  // namespace rebote
