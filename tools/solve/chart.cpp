#include "solve/chart.h"

#include <fmt/core.h>

#include <algorithm>

#include "catalog/names.h"

namespace rebote {
namespace {

constexpr int kBeatsPerLine = 16;

struct Sample {
  Column cells;
  char hand = ' ';
  std::string_view form;
};

std::vector<Sample> follow(const Rules& rules, RoomId room, const Course& course, const Moves& moves) {
  std::vector<Sample> samples;
  Attempt attempt(rules, room);
  for (const Column& cells : course.columns) {
    const double arrival = course.time_of(static_cast<double>(samples.size()));
    Sample& sample = samples.emplace_back(Sample{cells});
    if (arrival > static_cast<double>(moves.size())) continue;
    while (attempt.clock() + 1 <= arrival) {
      attempt.step(moves[attempt.clock()]);
      if (attempt.input().has(Button::left, Edge::press)) sample.hand = 'P';
    }
    if (sample.hand == ' ' && attempt.input().held(Button::left)) sample.hand = '=';
    attempt.each_nearby(kPlayers, [&](const Instance& player) {
      char& cell = sample.cells[std::clamp(static_cast<int>((player.position.y - kCeilingY) / kRowHeight), 0,
                                           kRows - 1)];
      if (cell == kEmptyCell) cell = 'O';
      sample.form = name_of(player.id);
    });
  }
  return samples;
}

}  // namespace

std::string place_of(const Course& course, int step) {
  const double beat = static_cast<double>(step) / course.beat - kLeadInBeats;
  if (beat < 0) return "the lead-in";
  const int stretch = static_cast<int>(beat) / kStretchBeats;
  return fmt::format("stretch {}, beat {:.2f}", stretch + 1, beat - stretch * kStretchBeats);
}

std::string chart(const Rules& rules, RoomId room, const Course& course, const Moves& moves, int beats) {
  const std::vector<Sample> samples = follow(rules, room, course, moves);
  const int last_beat = static_cast<int>(moves.size()) / course.beat;
  const int end_beat = std::min(last_beat + 3, static_cast<int>(samples.size()) / kColumnsPerBeat);

  std::string text;
  for (int first = std::max(end_beat - beats, kLeadInBeats); first < end_beat; first += kBeatsPerLine) {
    text += fmt::format("  {}, as {}\n", place_of(course, first * course.beat),
                        samples[first * kColumnsPerBeat].form);
    for (int row = 0; row <= kRows; ++row) {
      text += "   ";
      const int end = std::min(first + kBeatsPerLine, end_beat) * kColumnsPerBeat;
      for (int column = first * kColumnsPerBeat; column < end; ++column) {
        if (column % kColumnsPerBeat == 0) text += ' ';
        text += row < kRows ? samples[column].cells[row] : samples[column].hand;
      }
      text += '\n';
    }
  }
  return text;
}

}  // namespace rebote
