// A playground with a ground and a ceiling, and one form between them.
#pragma once

#include <vector>

#include "support/playground.h"

namespace rebote {

inline constexpr Point kMidAir = {kPlayerX, 240};

class Corridor : public Playground {
 public:
  explicit Corridor(ClassId id, Point at = kMidAir) {
    put(O_C_PISO_02, {0, kGroundY + 300}, {1e6, 600});
    put(O_C_PISO_02, {0, kCeilingY - 300}, {1e6, 600});
    put(id, at);
  }

  Instance& form() { return the(kForms | kHoldStates); }
  // Until it rests on the side that it falls to.
  void settle() { step(40); }
  // So that it covers the form after the next step's move.
  void bring(ClassId piece) { put(piece, {form().position.x + 15, form().position.y}, {40, 120}); }

  // How far the form moves down in each of the next steps.
  std::vector<double> strides(int steps) {
    std::vector<double> moves;
    for (int i = 0; i < steps; ++i) {
      const double before = form().position.y;
      step();
      moves.push_back(form().position.y - before);
    }
    return moves;
  }
};

inline auto are_about(const std::vector<double>& values) {
  return testing::Pointwise(testing::DoubleNear(1e-6), values);
}

}  // namespace rebote
