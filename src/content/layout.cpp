#include "content/layout.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

#include "catalog/classes.h"
#include "catalog/measures.h"

namespace rebote {
namespace {

// Thicker than the fastest fall, so that nothing passes through between two steps.
constexpr double kSlabThickness = 600;
constexpr double kSlabStart = -400;
// The ground rolls on under the finish banner for the better part of an hour.
constexpr double kRunOut = 1'000'000;
// The ceiling ends just behind the goal, so that the ball can drop in from the sky.
constexpr double kCeilingOverhang = 60;

// A bed of teeth is drawn this much wider than its box on each side.
constexpr double kRunInset = 4;

constexpr int kProgressMarkers = 80;

constexpr Point kHintPlace = {330, 150};
constexpr int kHintSize = 32;

Placement filling(ClassId id, const Box& box) {
  return {.id = id,
          .position = {(box.left + box.right) / 2, (box.top + box.bottom) / 2},
          .size = {box.width(), box.height()}};
}

void add_once(Room& room, const std::vector<Placement>& fixtures) {
  for (const Placement& fixture : fixtures) {
    const auto is_it = [&](const Placement& p) {
      return p.id == fixture.id && p.position == fixture.position;
    };
    if (std::ranges::none_of(room.placements, is_it)) room.placements.push_back(fixture);
  }
}

}  // namespace

Layout::Layout(const Kit& kit, const Course& course, const std::vector<TimedCue>& cues)
    : kit_(&kit), course_(&course), cues_(&cues) {
  speeds_.assign(course.goal_step() + 1, kStartingSpeed);
  for (const auto& [column, cue] : cues) {
    const auto step = static_cast<int>(course.time_of(column));
    if (cue.speed) std::fill(speeds_.begin() + step, speeds_.end(), *cue.speed);
  }
  double distance = 0;
  for (double speed : speeds_) distances_.push_back(std::exchange(distance, distance + speed));
}

double Layout::x_at(double step) const {
  const int whole = std::clamp(static_cast<int>(step), 0, course_->goal_step());
  // In whole pixels, so that neighbouring blocks meet exactly however far they have scrolled.
  return kPlayerX + std::round(distances_[whole] + (step - whole) * speeds_[whole]);
}

Placement Layout::timed(const Piece& piece, double step) const {
  Placement placement = piece.placement;
  placement.position.x += x_at(step - piece.early);
  return placement;
}

char Layout::cell(int column, int row) const {
  if (row < 0 || row >= kRows) return kBlockCell;
  return column < 0 || column >= width() ? kEmptyCell : course_->columns[column][row];
}

bool Layout::hangs(int column, int row) const {
  return cell(column, row - 1) == kBlockCell && cell(column, row + 1) != kBlockCell;
}

bool Layout::is_clear_around(double x, double y) const {
  constexpr double kElbowRoom = 70;
  const auto columns = std::views::iota(0, width());
  const auto first =
      std::ranges::partition_point(columns, [&](int c) { return edge_of(c + 1) < x - kElbowRoom; });
  for (int column = static_cast<int>(first - columns.begin()); edge_of(column) < x + kElbowRoom; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (std::abs(row_centre(row) - y) < kElbowRoom && cell(column, row) != kEmptyCell) return false;
    }
  }
  return true;
}

Placement Layout::covering(ClassId id, const Patch& patch) const {
  return filling(id, {edge_of(patch.left), kCeilingY + patch.top * kRowHeight, edge_of(patch.right),
                      kCeilingY + patch.bottom * kRowHeight});
}

template <typename Visit>
void Layout::each_span(std::string_view group, Visit visit) const {
  const auto in_group = [group](const TimedCue& timed_cue) { return timed_cue.cue.group == group; };
  for (auto at = std::ranges::find_if(*cues_, in_group); at != cues_->end();) {
    const auto next = std::find_if(at + 1, cues_->end(), in_group);
    const int end = next == cues_->end() ? width() : next->column;
    if (end > at->column) visit(at->cue, at->column, end);
    at = next;
  }
}

void Layout::lay_into(Room& room) const {
  lay_slabs(room);
  lay_backdrop(room);
  each_span("blocks", [&](const Cue& cue, int from, int to) {
    lay_blocks(room, cue.blocks.value_or(O_PISO_01), from, to);
  });
  for (int column = 0; column < width(); ++column) {
    for (int row = 0; row < kRows; ++row) lay_glyph(room, column, row);
  }
  for (const TimedCue& cue : *cues_) lay_cue(room, cue);
  lay_progress_markers(room);
}

void Layout::lay_slabs(Room& room) const {
  const double goal = x_at(course_->goal_step());
  room.placements.insert(
      room.placements.begin(),
      {filling(O_C_PISO_02, {kSlabStart, kGroundY, goal + kRunOut, kGroundY + kSlabThickness}),
       filling(O_C_PISO_02, {kSlabStart, kCeilingY - kSlabThickness, goal + kCeilingOverhang, kCeilingY})});
}

void Layout::lay_backdrop(Room& room) const {
  // What is there from the first column is also there behind the player.
  const auto start_of = [&](int column) { return column == 0 ? 0 : edge_of(column); };
  each_span("wall", [&](const Cue& cue, int from, int to) {
    if (cue.wall) {
      room.placements.push_back(filling(*cue.wall, {start_of(from), kCeilingY, edge_of(to), kGroundY}));
    }
  });
  each_span("decor", [&](const Cue& cue, int from, int to) {
    if (!cue.decor) return;
    const auto& [every, pieces] = *cue.decor;
    const long count = std::lround((edge_of(to) - start_of(from)) / every);
    for (int i = 0; i < count; ++i) {
      const double x = start_of(from) + (i + 0.5) * every;
      Placement decoration = pieces[i % pieces.size()].placement;
      decoration.position.x += x;
      // Nothing that matters should have to be picked out from a decoration.
      if (is_clear_around(x, decoration.position.y)) room.placements.push_back(decoration);
    }
  });
}

// Each upright run of block cells, joined with the equal runs in the columns after it.
void Layout::lay_blocks(Room& room, ClassId id, int from, int to) const {
  const auto run_end = [&](int column, int top) {
    if (top > 0 && cell(column, top - 1) == kBlockCell) return top;
    while (top < kRows && cell(column, top) == kBlockCell) ++top;
    return top;
  };
  for (int left = from; left < to; ++left) {
    for (int top = 0; top < kRows; ++top) {
      Patch block = {left, top, left + 1, run_end(left, top)};
      if (block.bottom == top || (left > from && run_end(left - 1, top) == block.bottom)) continue;
      while (block.right < to && run_end(block.right, top) == block.bottom) ++block.right;
      room.placements.push_back(covering(id, block));
      face_wall(room, block);
    }
  }
}

// A floor met from the side stops nothing, so a hazard fills each block. A form that comes from above or
// below is put back before it is tested against that. Its teeth show only where the side lies open.
void Layout::face_wall(Room& room, const Patch& block) const {
  const auto is_covered = [&](int row) { return cell(block.left - 1, row) == kBlockCell; };
  for (Patch part = block; part.top < block.bottom; part.top = part.bottom) {
    part.bottom = part.top + 1;
    while (part.bottom < block.bottom && is_covered(part.bottom) == is_covered(part.top)) ++part.bottom;
    Placement& facing = room.placements.emplace_back(covering(O_ENEMIGO_07, part));
    if (is_covered(part.top)) facing.sprite = SpriteId::none;
  }
}

void Layout::lay_glyph(Room& room, int column, int row) const {
  const char character = cell(column, row);
  const auto found = kit_->legend.find(character);
  if (found == kit_->legend.end()) return;
  const Glyph& glyph = found->second;

  Placement placement = timed(glyph.piece, course_->time_of(column));
  placement.position.y += row_centre(row);
  if (glyph.hanging && hangs(column, row)) {
    placement.flipped = placement.id == *glyph.hanging;
    placement.id = *glyph.hanging;
  }

  // The first cell of a run stands for all of it.
  Patch run = {column, row, column + 1, row + 1};
  if (glyph.join == Glyph::Join::row) {
    const auto is_alike = [&](int c) {
      return cell(c, row) == character && hangs(c, row) == hangs(column, row);
    };
    if (is_alike(column - 1)) return;
    while (is_alike(run.right)) ++run.right;
    const Placement whole = covering(placement.id, run);
    placement.position.x = whole.position.x;
    placement.size.x = whole.size.x - 2 * kRunInset;
  } else if (glyph.join == Glyph::Join::column) {
    if (row > 0 && cell(column, row - 1) == character) return;
    while (run.bottom < kRows && cell(column, run.bottom) == character) ++run.bottom;
    const Placement whole = covering(placement.id, run);
    placement.position.y = whole.position.y;
    placement.size.y = whole.size.y;
  }
  room.placements.push_back(placement);
  add_once(room, glyph.fixtures);
}

void Layout::lay_cue(Room& room, const TimedCue& timed_cue) const {
  const auto& [column, cue] = timed_cue;
  const double step = course_->time_of(column);
  for (const Piece& piece : cue.pieces) room.placements.push_back(timed(piece, step));
  add_once(room, cue.fixtures);
  room.placements.insert(room.placements.end(), cue.waiting.begin(), cue.waiting.end());
  if (cue.background && column == 0) room.background = *cue.background;
  if (!cue.hint.empty()) {
    const auto caption = static_cast<std::uint16_t>(room.captions.size());
    room.captions.push_back({.text = cue.hint, .size = kHintSize, .outlined = true});
    room.placements.push_back(timed({{.id = O_VACIO_01, .position = kHintPlace, .caption = caption}}, step));
  }
}

// Each marker meets the row's head where the markers before it have left it.
void Layout::lay_progress_markers(Room& room) const {
  const auto head = std::ranges::find(room.placements, O_ADVANCE_HEAD, &Placement::id);
  if (head == room.placements.end()) return;
  Placement marker = {
      .id = O_VACIO_30, .position = {head->position.x - kPlayerX, head->position.y}, .size = {0, 8}};
  for (int i = 1; i <= kProgressMarkers; ++i) {
    room.placements.push_back(
        timed({marker}, static_cast<double>(course_->goal_step()) * i / kProgressMarkers));
    marker.position.x += kProgressStride;
  }
}

}  // namespace rebote
