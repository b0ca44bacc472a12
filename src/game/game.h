// A whole running game as one value: it can be copied, stepped without a window, and compared.
#pragma once

#include "runtime/world.h"
#include "state/progress.h"
#include "state/settings.h"

namespace rebote {

// Gives every class its behaviour.
Rules make_rules(Resources resources, const Settings& settings);

struct Game {
  // The rules must outlive the game and its copies. The game has no room before `launch` or `enter`.
  explicit Game(const Rules& rules, std::uint64_t seed = 0) : world(rules, seed) {}

  World world;
  Progress progress;

  void launch(const Host& host);
  void enter(RoomId room, const Host& host);
  void step(const Input& input, const Host& host);

  bool operator==(const Game&) const = default;
};

}  // namespace rebote
