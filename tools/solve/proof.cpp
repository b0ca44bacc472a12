/*
 * Puts a room through a series of checks and stops at the first that fails, reporting the moves
 * that show it. Every trial must first yield a win, and the first win found becomes the run that
 * the later checks use: it must take no coin, survive the mischief branching off it and meet no
 * sudden danger. That run is also what a successful proof hands back.
 */
#include "solve/proof.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "catalog/classes.h"
#include "catalog/names.h"
#include "solve/chart.h"
#include "solve/mischief.h"
#include "solve/search.h"
#include "solve/sight.h"

namespace rebote {
namespace {

constexpr int kBeatsShown = 10;
// Coins lie on harder paths, but never on ones that ask for a single step.
constexpr int kLeastCoinSlack = 2;

struct Trial {
  std::string name;
  Timing timing;
  Goal goal = Goal::finish;
};

std::vector<Trial> trials_for(const Course& course, bool has_coins) {
  // The trial on the beat has to stay first, because prove keeps the first winning run and the
  // header promises one on the beat.
  std::vector<Trial> trials = {{"on the beat", on_the_beat(course, 0)},
                               {"a step ahead of the beat", on_the_beat(course, -1)},
                               {"a step behind the beat", on_the_beat(course, 1)}};
  // The offsets cover every phase of the slack. With slack 3 the chances fall on steps 1, 4, 7,
  // then 2, 5, 8, then 3, 6, 9; with coins that makes 3 + 3 + 2 = 8 trials.
  for (int offset = 0; offset < course.slack; ++offset) {
    trials.push_back({fmt::format("with slack {} at offset {}", course.slack, offset),
                      with_slack(course, course.slack, offset)});
  }
  for (int offset = 0; has_coins && offset < kLeastCoinSlack; ++offset) {
    trials.push_back(
        {"with every coin", with_slack(course, kLeastCoinSlack, offset), Goal::finish_with_every_coin});
  }
  return trials;
}

// The moves up to the step in which they take a coin, if they do.
std::optional<Moves> up_to_a_coin(const Rules& rules, RoomId room, const Moves& moves) {
  Attempt attempt(rules, room);
  const int before = attempt.coins();
  for (std::size_t i = 0; i < moves.size(); ++i) {
    attempt.step(moves[i]);
    // A level pays its award as it is won.
    if (attempt.is_won()) break;
    if (attempt.coins() > before)
      return Moves(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(i) + 1);
  }
  return std::nullopt;
}

// Counts only changes from lifted to a lowered hand, so lifted, down, down, lifted, down_low makes
// 2. The first move has none before it to compare with, and on the beat it is lifted, since column
// 1 allows no press.
int count_presses(const Moves& moves) {
  int presses = 0;
  for (std::size_t i = 1; i < moves.size(); ++i) {
    presses += moves[i - 1] == Hand::lifted && moves[i] != Hand::lifted;
  }
  return presses;
}

}  // namespace

Proof prove(const Rules& rules, RoomId room, const Course& course) {
  // `holds` keeps its default of false and `moves` stays empty, so a caller must check `holds`
  // before it uses the moves.
  const auto fail = [&](const std::string& what, const Moves& moves) {
    return Proof{.report = fmt::format("{} FAILS: {}, at {}\n{}", name_of(room), what,
                                       place_of(course, static_cast<int>(moves.size())),
                                       chart(rules, room, course, moves, kBeatsShown))};
  };

  // Counted from the room's placements, not from a game in play. At zero, both the coin trials and
  // the check for a taken coin are skipped.
  const auto coins =
      std::ranges::count(rules.resources.rooms[number(room)].placements, O_VACIO_27, &Placement::id);
  Moves winning;
  for (const Trial& trial : trials_for(course, coins > 0)) {
    const Outcome outcome = search(rules, room, trial.timing, trial.goal);
    if (!outcome.won) return fail("it cannot be won " + trial.name, outcome.moves);
    if (winning.empty()) winning = outcome.moves;
  }
  // Coins lie on harder paths: the first run found, which presses as little as it can, leaves them.
  if (const auto taken = coins > 0 ? up_to_a_coin(rules, room, winning) : std::nullopt) {
    return fail("its plainest winning run takes a coin", *taken);
  }
  if (const auto mishap = make_mischief(rules, room, course, winning)) {
    return fail(mishap->what, mishap->moves);
  }
  if (const auto danger = find_sudden_danger(rules, room, course, winning))
    return fail(danger->what, danger->moves);

  return {.holds = true,
          .report =
              fmt::format("{} holds: {} s, slack {}, {} presses, {} coins\n", name_of(room),
                          course.goal_step() / kStepsPerSecond, course.slack, count_presses(winning), coins),
          .moves = winning};
}

}  // namespace rebote
