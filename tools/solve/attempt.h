// One try at a playable room, played with the left button and the pointer alone.
#pragma once

#include <string>
#include <vector>

#include "catalog/classes.h"
#include "game/game.h"

namespace rebote {

// Every class that can be the player.
inline constexpr ClassSet kPlayers = kForms | kHoldStates;

enum class Hand : std::uint8_t {
  lifted,
  down,      // on the nearest tap target, or else on the upper half of the screen
  down_low,  // on the lower half, which steers the eyes down
};

// What the hand does in each step, from the first.
using Moves = std::vector<Hand>;

class Attempt {
 public:
  Attempt(const Rules& rules, RoomId room);

  void step(Hand hand);

  int clock() const { return clock_; }
  bool is_lost() const { return game_.progress.deaths > 0; }
  bool is_won() const { return game_.progress.pacman > 0 || game_.world.room != room_; }
  bool is_over() const { return is_lost() || is_won(); }
  int coins() const { return game_.progress.coin; }
  const World& world() const { return game_.world; }
  const Input& input() const { return input_; }

  // Calls `visit` with each living instance of those classes in or near the view.
  template <typename Visit>
  void each_nearby(const ClassSet& ids, Visit visit) const {
    for (Slot slot : world().roster.nearby()) {
      const Instance& instance = world().roster[slot];
      if (ids.contains(instance.id) && instance.alive) visit(instance);
    }
  }

 private:
  Point aim(Hand hand) const;

  Game game_;
  RoomId room_;
  Input input_;
  int clock_ = 0;
};

// The moves as a script for the driver.
std::string write_replay(const Rules& rules, RoomId room, const Moves& moves);

}  // namespace rebote
