// Lays a passage out in space, so that each column and cue reaches the player on its beat at every speed.
#pragma once

#include <vector>

#include "content/passage.h"

namespace rebote {

class Layout {
 public:
  // All three must outlive it.
  Layout(const Kit& kit, const Course& course, const std::vector<TimedCue>& cues);

  // Adds the corridor and all that is in it. The ground comes first.
  void lay_into(Room& room) const;
  // Where a piece must start to be in its place at that step.
  Placement timed(const Piece& piece, double step) const;

 private:
  // Cells of one kind, from the first to one past the last.
  struct Patch {
    int left, top, right, bottom;
  };

  double x_at(double step) const;
  double edge_of(int column) const { return x_at(course_->time_of(column - 0.5)); }
  int width() const { return static_cast<int>(course_->columns.size()); }
  // Solid above and below the corridor, empty before and after it.
  char cell(int column, int row) const;
  bool hangs(int column, int row) const;
  bool is_clear_around(double x, double y) const;
  Placement covering(ClassId id, const Patch& patch) const;
  // Calls `visit` with each cue of the group, its column, and the column at which the next takes over.
  template <typename Visit>
  void each_span(std::string_view group, Visit visit) const;

  void lay_slabs(Room& room) const;
  void lay_backdrop(Room& room) const;
  void lay_blocks(Room& room, ClassId id, int from, int to) const;
  void face_wall(Room& room, const Patch& block) const;
  void lay_glyph(Room& room, int column, int row) const;
  void lay_cue(Room& room, const TimedCue& timed_cue) const;
  void lay_progress_markers(Room& room) const;

  const Kit* kit_;
  const Course* course_;
  const std::vector<TimedCue>* cues_;
  std::vector<double> speeds_;     // in each step
  std::vector<double> distances_;  // scrolled before each step
};

}  // namespace rebote
