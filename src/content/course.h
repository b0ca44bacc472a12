// A playable room as its author drew it: a corridor of rows, in columns of a quarter beat.
#pragma once

#include <array>
#include <vector>

namespace rebote {

inline constexpr int kRows = 9;
inline constexpr double kRowHeight = 40;
inline constexpr double kCeilingY = 60;
inline constexpr double kGroundY = kCeilingY + kRows * kRowHeight;
inline constexpr double kPlayerX = 200;

inline constexpr int kColumnsPerBeat = 4;
inline constexpr int kLeadInBeats = 4;
inline constexpr int kStretchBeats = 32;

inline constexpr char kEmptyCell = '.';
inline constexpr char kBlockCell = '#';

// From the ceiling down.
using Column = std::array<char, kRows>;

constexpr double row_centre(int row) { return kCeilingY + (row + 0.5) * kRowHeight; }

struct Course {
  int beat = 0;   // in steps
  int slack = 0;  // the room can be won when the input may change only every so many steps
  std::vector<Column> columns;

  // The step in which the middle of that column reaches the player.
  double time_of(double column) const { return column * beat / kColumnsPerBeat; }
  int goal_step() const { return static_cast<int>(time_of(static_cast<double>(columns.size()))); }
};

}  // namespace rebote
