#include "runtime/instance.h"

#include <cmath>
#include <numbers>

namespace rebote {

Point velocity(double direction, double speed) {
  // Snapping to a fine grid makes the straight directions exact, and hides the last bits in which one
  // maths library differs from another. Adding zero turns a negative zero into a plain one.
  constexpr double kGrid = 1 << 30;
  const auto along = [speed](double share) { return std::round(share * kGrid) / kGrid * speed + 0.0; };
  const double radians = direction * std::numbers::pi / 180;
  return {along(std::cos(radians)), along(-std::sin(radians))};
}

}  // namespace rebote
