/*
 * Lays a picture over a stretch of one axis as slices, each pairing a share of the picture with
 * the place it covers. Without borders to keep, one slice stretches over it all; otherwise the
 * borders go to the two ends and the middle is stretched or repeated.
 */
#include "platform/slices.h"

#include <algorithm>
#include <cmath>

namespace rebote {

void cut(const Profile& picture, Span place, Span visible, std::vector<Slice>& slices) {
  slices.clear();
  const auto add = [&](Span part, Span at) {
    if (at.length() <= 0 || at.to <= visible.from || at.from >= visible.to) return;
    const auto share = [&](double length) { return std::clamp(length / picture.length, 0.0, 1.0); };
    slices.push_back({{share(part.from), share(part.to)}, at});
  };
  const bool has_borders = picture.fit == Fit::tile || picture.fit == Fit::frame;
  if (!has_borders || place.length() == picture.length) return add({0, picture.length}, place);

  // A piece that is too small for both borders shows the outer part of each.
  const double borders = picture.first_border + picture.last_border;
  // With borders of 10 and 30 in a place of 20, half of each is kept: 5 and 15, which leaves no
  // middle.
  const double kept = borders > std::max(0.0, place.length()) ? place.length() / borders : 1;
  const double first = picture.first_border * kept;
  const double last = picture.last_border * kept;
  const Span pattern = {picture.first_border, picture.length - picture.last_border};
  const Span middle = {place.from + first, place.to - last};

  add({0, first}, {place.from, middle.from});
  if (picture.fit == Fit::frame) {
    add(pattern, middle);
  } else {
    const auto edge = [&](double tile) { return std::min(middle.from + tile * pattern.length(), middle.to); };
    // Skips the tiles before the visible part: with a pattern of 16 and a view that begins 40 into
    // the middle, the first tile is number 2, at 32.
    double tile = std::max(0.0, std::floor((visible.from - middle.from) / pattern.length()));
    for (; edge(tile) < std::min(middle.to, visible.to); ++tile) {
      const Span at = {edge(tile), edge(tile + 1)};
      add({pattern.from, pattern.from + at.length()}, at);
    }
  }
  add({picture.length - last, picture.length}, {middle.to, place.to});
}

}  // namespace rebote
