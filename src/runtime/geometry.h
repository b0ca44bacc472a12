// Points and boxes, in pixels, with y growing downward.
#pragma once

namespace rebote {

inline constexpr int kViewWidth = 854;
inline constexpr int kViewHeight = 480;

struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
};

// Boxes that only share an edge do not overlap, so a form can rest exactly on a floor.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Box centred(double width, double height) {
    return {-width / 2, -height / 2, width / 2, height / 2};
  }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Box moved(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  constexpr Box upside_down() const { return {left, -bottom, right, -top}; }

  constexpr bool overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  constexpr bool contains(Point point) const {
    return left <= point.x && point.x < right && top <= point.y && point.y < bottom;
  }

  bool operator==(const Box&) const = default;
};

inline constexpr Box kViewBox = {0, 0, kViewWidth, kViewHeight};
inline constexpr Point kViewCentre = {kViewWidth / 2.0, kViewHeight / 2.0};
// The shape of an instance that fills the view from its centre.
inline constexpr Box kViewShape = Box::centred(kViewWidth, kViewHeight);

}  // namespace rebote
