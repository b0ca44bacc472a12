#include "solve/sight.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "catalog/classes.h"

namespace rebote {
namespace {

// Nearer than this to a form, a hazard is one that the player has to mind.
constexpr double kNear = 40;
// Farther than the fastest hazard moves in a step.
constexpr double kLongestStride = 120;

Box grown(const Box& box, double by) {
  return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

struct Hazard {
  ClassId id;
  Box box;
  int shown_at = -1;
  bool is_gone = false;
};

bool is_same(const Hazard& hazard, const Instance& instance) {
  const Box box = instance.box();
  return !hazard.is_gone && hazard.id == instance.id && std::abs(box.width() - hazard.box.width()) < 1 &&
         std::abs(box.height() - hazard.box.height()) < 1 &&
         std::abs(box.left - hazard.box.left) < kLongestStride &&
         std::abs(box.top - hazard.box.top) < kLongestStride;
}

// No handler places a hazard, and the roster keeps the order of its instances as it closes gaps: so the
// hazards of each step are those of the first, in the same order, less those that are gone.
class Hazards {
 public:
  template <typename Visit>
  void update(const Roster& roster, int clock, Visit visit) {
    std::size_t next = 0;
    for (Slot slot = 0; slot < roster.size(); ++slot) {
      const Instance& instance = roster[slot];
      if (!instance.alive || !kHazards.contains(instance.id)) continue;
      while (next < known_.size() && !is_same(known_[next], instance)) known_[next++].is_gone = true;
      if (next == known_.size()) known_.push_back({instance.id, instance.box()});
      Hazard& hazard = known_[next++];
      hazard.box = instance.box();
      if (hazard.shown_at < 0 && hazard.box.overlaps(kViewBox)) hazard.shown_at = clock;
      visit(hazard);
    }
    while (next < known_.size()) known_[next++].is_gone = true;
  }

 private:
  std::vector<Hazard> known_;
};

}  // namespace

std::optional<Mishap> find_sudden_danger(const Rules& rules, RoomId room, const Course& course,
                                         const Moves& winning) {
  Attempt attempt(rules, room);
  Hazards hazards;
  Moves moves;
  for (Hand hand : winning) {
    attempt.step(moves.emplace_back(hand));
    if (attempt.is_over() || attempt.clock() > course.goal_step()) break;
    std::vector<Box> near_forms;
    attempt.each_nearby(kForms,
                        [&](const Instance& form) { near_forms.push_back(grown(form.box(), kNear)); });

    std::optional<int> least;
    hazards.update(attempt.world().roster, attempt.clock(), [&](const Hazard& hazard) {
      const bool is_near =
          std::ranges::any_of(near_forms, [&](const Box& form) { return form.overlaps(hazard.box); });
      if (is_near && hazard.shown_at >= 0)
        least = std::min(least.value_or(INT32_MAX), attempt.clock() - hazard.shown_at);
    });
    if (least && *least < kLeastSightSteps) {
      return Mishap{fmt::format("a hazard reaches the player {} steps after it comes into view", *least),
                    moves};
    }
  }
  return std::nullopt;
}

}  // namespace rebote
