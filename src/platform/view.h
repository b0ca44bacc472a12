// Where the view lies in the window, how it is turned, and the way back from a pointer to the room.
#pragma once

#include "runtime/input.h"
#include "runtime/world.h"

namespace rebote {

// Scales and turns about (0, 0), then moves.
struct Pose {
  Point position;
  double clockwise = 0;  // degrees
  double scale = 1;

  Point apply(Point point) const;
  Point undo(Point point) const;
};

// The whole pixels of a window that the view takes; the rest is bars.
Box letterbox(int window_width, int window_height);

// Soft at both ends. It is 0 up to 0, and 1 from 1 on.
double ease(double share);

// How the view, measured from its middle, lies on the screen when the room's clock reads `now`. It is as
// large as fits.
Pose view_pose(const Eased<double>& angle, double now);

Pointer pointer_at(Point in_window, const Box& letterbox, const Pose& view);

}  // namespace rebote
