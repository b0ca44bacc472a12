#include "platform/view.h"

#include <algorithm>
#include <cmath>

namespace rebote {
namespace {

constexpr double kStepsToTurn = 14;

Point turn_clockwise(Point point, double degrees) {
  if (degrees == 0) return point;
  const Point axis = velocity(-degrees, 1);
  return {point.x * axis.x - point.y * axis.y, point.x * axis.y + point.y * axis.x};
}

}  // namespace

Point Pose::apply(Point point) const {
  const Point turned = turn_clockwise(point, clockwise);
  return {position.x + turned.x * scale, position.y + turned.y * scale};
}

Point Pose::undo(Point point) const {
  return turn_clockwise({(point.x - position.x) / scale, (point.y - position.y) / scale}, -clockwise);
}

Box letterbox(int window_width, int window_height) {
  const double scale = std::min(1.0 * window_width / kViewWidth, 1.0 * window_height / kViewHeight);
  // The view is a hair wider than 16:9, which is no reason for a bar of one pixel.
  const auto side = [](double wanted, int room) {
    return std::max(1.0, wanted > room * 0.998 ? room : std::round(wanted));
  };
  const double width = side(kViewWidth * scale, window_width);
  const double height = side(kViewHeight * scale, window_height);
  return Box{0, 0, width, height}.moved(std::floor((window_width - width) / 2),
                                        std::floor((window_height - height) / 2));
}

double ease(double share) {
  const double t = std::clamp(share, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

Pose view_pose(const Eased<double>& angle, double now) {
  const double shortest_way = std::remainder(angle.value - angle.before, 360);
  const double to_go = shortest_way * (1 - ease((now - angle.since) / kStepsToTurn));
  const double degrees = std::remainder(angle.value - to_go, 360);

  // Straight from one fit to the next: one that held the corners too would shrink and swell on the way.
  const double sideways = std::abs(velocity(degrees, 1).y);
  return {kViewCentre, -degrees, std::lerp(1.0, 1.0 * kViewHeight / kViewWidth, sideways)};
}

Pointer pointer_at(Point in_window, const Box& letterbox, const Pose& view) {
  // A bar counts as the view's nearest edge: buttons wait out of sight behind it, and must not be hit there.
  const auto within = [](double share, int size) {
    return std::clamp(share * size, 0.0, std::nextafter(1.0 * size, 0.0));
  };
  const Point on_screen = {within((in_window.x - letterbox.left) / letterbox.width(), kViewWidth),
                           within((in_window.y - letterbox.top) / letterbox.height(), kViewHeight)};
  const Point from_middle = view.undo(on_screen);
  return {.in_room = {kViewCentre.x + from_middle.x, kViewCentre.y + from_middle.y}, .on_screen = on_screen};
}

}  // namespace rebote
