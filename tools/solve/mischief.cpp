/*
 * Plays a room with a hand that never moves and then with random ones, and returns the first fault
 * along with the moves that led to it. play_out runs one attempt to its end, asks a chooser for
 * the hand of each step and checks the forms after it; make_mischief supplies the choosers. The
 * winning run is the trunk, and copies of it branch off as it advances.
 */
#include "solve/mischief.h"

#include "catalog/classes.h"
#include "solve/search.h"

namespace rebote {
namespace {

constexpr int kBranchesPerBeat = 2;
// A form that changes class as it meets a wall dies a step later.
constexpr int kLongestInsideAWall = 2;

// Catches a form that crosses a whole wall in one step, which an overlap test misses. With a wall
// from 100 to 130, a bottom at 95 before and a top at 135 now is a jump.
bool has_jumped_over(const Instance& form, const Box& wall) {
  const Box now = form.box();
  const Box before = form.shape.moved(form.position.x, form.previous.y);
  if (now.right <= wall.left || wall.right <= now.left) return false;
  return (before.bottom <= wall.top && now.top >= wall.bottom) ||
         (now.bottom <= wall.top && before.top >= wall.bottom);
}

// Plays on, with the hand that `choose` gives, and adds to `moves`. Returns what went wrong, if anything.
template <typename Choose>
std::optional<std::string> play_out(Attempt& attempt, const Course& course, Moves& moves, Choose choose) {
  std::optional<std::string> fault;
  for (int steps_inside = 0; !fault;) {
    attempt.step(moves.emplace_back(choose()));
    if (attempt.is_over()) break;
    if (attempt.clock() > last_step(course)) fault = "an attempt never ends";

    bool is_inside = false;
    attempt.each_nearby(kForms, [&](const Instance& form) {
      const bool is_dropping_in = attempt.clock() > course.goal_step();
      const Point at = form.position;
      if (!is_dropping_in && (at.x < 0 || at.y < kCeilingY || at.y > kGroundY)) {
        fault = "a form leaves the corridor";
      }
      attempt.each_nearby(kFloors, [&](const Instance& wall) {
        is_inside |= wall.box().overlaps(form.box());
        if (has_jumped_over(form, wall.box())) fault = "a form falls through a block";
      });
    });
    // Counts steps in a row with any form inside a wall; one clear step resets it. Two pass, and
    // the third is a fault.
    steps_inside = is_inside ? steps_inside + 1 : 0;
    if (steps_inside > kLongestInsideAWall) fault = "a form passes through a wall";
  }
  return fault;
}

}  // namespace

std::optional<Mishap> make_mischief(const Rules& rules, RoomId room, const Course& course,
                                    const Moves& winning) {
  for (Hand hand : {Hand::lifted, Hand::down}) {
    Attempt attempt(rules, room);
    Moves moves;
    if (const auto fault = play_out(attempt, course, moves, [hand] { return hand; })) {
      return Mishap{*fault, moves};
    }
    if (attempt.is_won()) return Mishap{"it is won without ever moving the hand", moves};
  }

  // Seeded by the room, so that a mishap comes up again on the next run.
  Random random = {number(room)};
  Attempt trunk(rules, room);
  Moves so_far;
  for (Hand next : winning) {
    for (int i = 0; i < kBranchesPerBeat && trunk.clock() % course.beat == 0; ++i) {
      Attempt branch = trunk;
      // Starts with the trunk's moves, so that a reported mishap can be replayed from the
      // beginning.
      Moves moves = so_far;
      Hand hand = next;
      // `calm` is drawn once for the whole branch, so some branches fidget and others hold long.
      // The hand is kept between steps and changes only when the draw is below 1.
      const auto fidget = [&, calm = 2 + random.below(12)] {
        if (random.below(calm) >= 1) return hand;
        return hand = hand != Hand::lifted ? Hand::lifted : random.below(2) < 1 ? Hand::down : Hand::down_low;
      };
      if (const auto fault = play_out(branch, course, moves, fidget)) return Mishap{*fault, moves};
    }
    trunk.step(so_far.emplace_back(next));
  }
  return std::nullopt;
}

}  // namespace rebote
