// Turns the time that passes into steps, thirty a second.
#pragma once

namespace rebote {

class Pace {
 public:
  // Returns the steps that are due. Time lost in a stall or a dialog is forgotten, not caught up.
  // `song_lead` is the steps by which the song is ahead of the level. No two clocks run quite alike, and a
  // level that is a trifle fast goes unnoticed where a skip in the song would not.
  int advance(double seconds, double song_lead = 0);

  // The share of a step that has passed since the last one.
  double between() const { return between_; }

 private:
  double between_ = 0;
};

}  // namespace rebote
