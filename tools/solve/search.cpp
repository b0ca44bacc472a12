/*
 * Searches depth first through the inputs a timing allows, playing each on the game itself. Every
 * chance adds one hand to the path, which is held until the next chance. A choice that fails, or
 * that leads to a state much like one seen before, is taken back, and the game is rebuilt from a
 * checkpoint before the next hand is tried. Each search starts with nothing remembered from
 * earlier ones.
 */
#include "solve/search.h"

#include <cmath>
#include <optional>
#include <unordered_set>

#include "catalog/classes.h"

namespace rebote {
namespace {

constexpr int kPatience = 60'000;  // choices tried without coming any farther
// Going back replays from the last checkpoint, which costs less than copying the game at every choice.
constexpr std::size_t kChoicesPerCheckpoint = 4;

class Fingerprint {
 public:
  // Rounds to the nearest multiple of `grain`, so that near values hash alike: with a grain of 8,
  // 100 and 107 both give 13, but 99 gives 12. The order of the calls matters too.
  void add(double value, double grain = 1) {
    hash_ = (hash_ ^ static_cast<std::uint64_t>(std::llround(value / grain))) * 0x9e3779b97f4a7c15;
    hash_ ^= hash_ >> 29;
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0;
};

// Equal for two attempts whose futures are nearly the same.
std::uint64_t fingerprint(const Attempt& attempt, Hand hand) {
  static constexpr ClassSet kTelling = kPlayers | kOrbs | O_BOLAS_APRETAR | O_VACIO_27;
  Fingerprint print;
  // The hand is part of the state because it limits the next choice: a lowered hand can only lift
  // or stay.
  print.add(attempt.clock() * 4 + static_cast<int>(number(hand)));
  attempt.each_nearby(kTelling, [&](const Instance& instance) {
    // An orb this far behind the player no longer matters, and counting it would keep like
    // attempts apart.
    const bool is_spent = kOrbs.contains(instance.id) && instance.position.x < kPlayerX / 2;
    if (is_spent) return;
    print.add(static_cast<double>(number(instance.id)));
    print.add(instance.position.x, 8);
    print.add(instance.position.y, 3);
    print.add(instance.speed.y);
    print.add(instance.gravity);
  });
  return print.value();
}

bool has_missed_a_coin(const Attempt& attempt) {
  bool missed = false;
  attempt.each_nearby(O_VACIO_27, [&](const Instance& coin) { missed |= coin.position.x < kPlayerX / 4; });
  return missed;
}

// `path_[d]` is the hand held from chance d until just before chance d + 1, and `checkpoints_[k]`
// is the game after 4k choices. `seen_` is not undone on going back, so a state reached by another
// path is not explored again.
class Search {
 public:
  Search(const Rules& rules, RoomId room, const Timing& timing, Goal goal)
      : timing_(timing), goal_(goal), attempt_(rules, room) {}

  Outcome run();

 private:
  std::optional<Hand> next_choice(std::optional<Hand> tried) const;
  // From the chance at that depth to just before the next.
  void play(std::size_t depth);
  void keep_checkpoint();
  void go_back();
  Moves moves() const;

  // Held by reference, so the timing must outlive the search.
  const Timing& timing_;
  Goal goal_;
  Attempt attempt_;  // as it stands after `path_`
  std::vector<Hand> path_;
  std::vector<Attempt> checkpoints_;
  std::unordered_set<std::uint64_t> seen_;
};

// Lifted comes first, so that a found run presses no more than it must.
std::optional<Hand> Search::next_choice(std::optional<Hand> tried) const {
  if (!tried) return Hand::lifted;
  const Hand before = path_.empty() ? Hand::lifted : path_.back();
  // A lowered hand tries lifting, then staying as it is. It can't go between down and down_low
  // without lifting first.
  if (before != Hand::lifted) return tried == Hand::lifted ? std::optional(before) : std::nullopt;
  if (!timing_[path_.size()].may_press) return std::nullopt;
  if (tried == Hand::lifted) return Hand::down;

  bool has_eyes = false;
  attempt_.each_nearby({O_EYES, C_INICIO_EYES}, [&](const Instance&) { has_eyes = true; });
  return tried == Hand::down && has_eyes ? std::optional(Hand::down_low) : std::nullopt;
}

// Stops one step short of the next chance: with chances on steps 1 and 4, it plays steps 1 to 3.
// It reads the chance after `depth`, so the last chance in a timing only marks an end.
void Search::play(std::size_t depth) {
  while (attempt_.clock() + 1 < timing_[depth + 1].step && !attempt_.is_over()) attempt_.step(path_[depth]);
}

void Search::keep_checkpoint() {
  const std::size_t checkpoint = path_.size() / kChoicesPerCheckpoint;
  if (checkpoint < checkpoints_.size()) {
    // A new branch overwrites what an abandoned one left in this slot. Later slots may be stale,
    // but the path has to pass through them again before they are used.
    checkpoints_[checkpoint] = attempt_;
  } else {
    checkpoints_.push_back(attempt_);
  }
}

// From 7 choices it drops to 6, loads checkpoint 1, which stands after 4, and replays depths 4 and
// 5.
void Search::go_back() {
  path_.pop_back();
  const std::size_t checkpoint = path_.size() / kChoicesPerCheckpoint;
  attempt_ = checkpoints_[checkpoint];
  for (std::size_t depth = checkpoint * kChoicesPerCheckpoint; depth < path_.size(); ++depth) play(depth);
}

Moves Search::moves() const {
  Moves moves(timing_.front().step - 1, Hand::lifted);
  for (std::size_t depth = 0; depth < path_.size(); ++depth) {
    moves.resize(timing_[depth + 1].step - 1, path_[depth]);
  }
  // The attempt may end before the next chance, so the moves are cut to the steps really played.
  moves.resize(attempt_.clock());
  return moves;
}

Outcome Search::run() {
  while (attempt_.clock() + 1 < timing_.front().step) attempt_.step(Hand::lifted);
  keep_checkpoint();

  Outcome best;
  std::optional<Hand> tried;
  for (int patience = kPatience; patience > 0; --patience) {
    const std::optional<Hand> hand = next_choice(tried);
    if (hand) {
      path_.push_back(*hand);
      play(path_.size() - 1);
      if (attempt_.is_won()) return {true, moves()};

      const bool has_failed = attempt_.is_lost() || path_.size() + 1 == timing_.size() ||
                              (goal_ == Goal::finish_with_every_coin && has_missed_a_coin(attempt_));
      // Only a failed path that outlasts the best so far renews the patience.
      if (has_failed && attempt_.clock() > std::ssize(best.moves)) {
        best.moves = moves();
        patience = kPatience;
      }
      if (!has_failed && seen_.insert(fingerprint(attempt_, *hand)).second) {
        if (path_.size() % kChoicesPerCheckpoint == 0) keep_checkpoint();
        tried.reset();
        continue;
      }
    }
    // With no choice left to take back, every branch has been tried.
    if (path_.empty()) break;
    tried = path_.back();
    go_back();
  }
  return best;
}

}  // namespace

int last_step(const Course& course) { return course.goal_step() + 3 * kStepsPerSecond; }

Timing with_slack(const Course& course, int slack, int offset) {
  Timing timing;
  // An offset of 1 with slack 3 gives steps 2, 5, 8 and so on, each open to a press.
  for (int step = 1 + offset; step < last_step(course); step += slack) timing.push_back({step, true});
  return timing;
}

Timing on_the_beat(const Course& course, int late) {
  Timing timing;
  for (int column = 1; course.time_of(column) < last_step(course); ++column) {
    // Columns are quarter beats: the even ones allow a press, the odd ones only a release.
    timing.push_back({static_cast<int>(course.time_of(column)) + late, column % 2 == 0});
  }
  return timing;
}

Outcome search(const Rules& rules, RoomId room, const Timing& timing, Goal goal) {
  return Search(rules, room, timing, goal).run();
}

}  // namespace rebote
