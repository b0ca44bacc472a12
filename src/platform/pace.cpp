#include "platform/pace.h"

#include <algorithm>

#include "runtime/resources.h"

namespace rebote {
namespace {

// In steps. Down to this, a slow machine shows fewer frames of a game that keeps its speed.
constexpr double kLongestFrame = 4;

constexpr double kLeadMadeUpEachStep = 0.04;
constexpr double kMostHaste = 0.04;

}  // namespace

int Pace::advance(double seconds, double song_lead) {
  const double passed = seconds * kStepsPerSecond;
  if (passed > kLongestFrame) return 1;

  between_ += passed * (1 + std::clamp(song_lead * kLeadMadeUpEachStep, -kMostHaste, kMostHaste));
  const int due = static_cast<int>(between_);
  between_ -= due;
  return due;
}

}  // namespace rebote
