// Searches for a winning input on the real game.
#pragma once

#include <vector>

#include "content/course.h"
#include "solve/attempt.h"

namespace rebote {

// A step in which the hand may lift, and perhaps come down.
struct Chance {
  int step;
  bool may_press;
};

using Timing = std::vector<Chance>;

// By then every attempt has long been won or lost.
int last_step(const Course& course);

// The input may change on every `slack`-th step.
Timing with_slack(const Course& course, int slack, int offset);
// Presses fall on beats and half beats, and releases on quarter beats; all of them `late` steps late.
Timing on_the_beat(const Course& course, int late);

enum class Goal : std::uint8_t { finish, finish_with_every_coin };

struct Outcome {
  bool won = false;
  Moves moves;  // to the win, or else those that came farthest
};

// A win is a proof. A failure is not: the search treats states that are nearly alike as one, and gives up
// when it has long made no headway.
Outcome search(const Rules& rules, RoomId room, const Timing& timing, Goal goal);

}  // namespace rebote
