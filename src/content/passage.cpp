/*
 * Turns the text of a level's play lists into passages: columns of cells, and cues that stand at a
 * column but take up none. An entry is a drawing, a cue, or a phrase that may be flipped and
 * repeated, and read() joins the entries end to end. Phrases are kept as fields and drawn afresh
 * at each use, so flipping one leaves its other uses alone. Cells are checked against the kit's
 * legend, which must therefore be complete first.
 */
#include "content/passage.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "catalog/classes.h"
#include "content/references.h"

namespace rebote {
namespace {

constexpr int kWidestPassage = kStretchBeats * kColumnsPerBeat;

ClassId class_among(const ClassSet& allowed, std::string_view name, const Field& where) {
  const ClassId id = class_named(name, where);
  if (!allowed.contains(id)) where.refuse(fmt::format("'{}' cannot be used here", name));
  return id;
}

// The 4 of "x4".
int count_in(const std::string& word, const Field& entry) {
  const char* end = word.data() + word.size();
  // Stays 0 for a bare "x" or a number too large for an int, where from_chars stores nothing, so
  // both fail the test for less than 1. In "x4y" the parsing stops before the end.
  int count = 0;
  const bool is_count = word[0] == 'x' && std::from_chars(word.data() + 1, end, count).ptr == end;
  if (!is_count || count < 1 || count > kStretchBeats) {
    entry.refuse(fmt::format("expected \"flip\" or a count such as \"x4\", not '{}'", word));
  }
  return count;
}

// The cells of one line of a drawing, without the spaces between its beats.
std::string cells_of(const std::string& line, const Field& drawing, int line_number) {
  std::istringstream beats(line);
  std::string cells;
  for (std::string beat; beats >> beat; cells += beat) {
    if (beat.size() != kColumnsPerBeat) {
      drawing.refuse(fmt::format("a beat has four columns, not '{}'", beat), line_number);
    }
  }
  return cells;
}

}  // namespace

void Passage::add(const Passage& more) {
  // Must come before the columns are added, as width() is the offset: a cue at column 4 of `more`,
  // added to 8 columns, lands at 12.
  for (const auto& [column, cue] : more.cues) cues.push_back({width() + column, cue});
  columns.insert(columns.end(), more.columns.begin(), more.columns.end());
}

PassageReader::PassageReader(const Kit& kit, const Field& level)
    : kit_(&kit), phrases_(gather({level}, "phrase")) {
  // insert() keeps the entries already there, so a level's phrase takes the place of the kit's of
  // the same name.
  phrases_.insert(kit.phrases.begin(), kit.phrases.end());
}

Passage PassageReader::read(const Field& play) const {
  Passage passage;
  for (const Field& entry : play.list()) {
    passage.add(read_entry(entry));
    // Checked after each entry, so that the one that runs over is the one refused.
    if (passage.width() > kWidestPassage) entry.refuse("this runs past the end of the stretch");
  }
  return passage;
}

Passage PassageReader::read_entry(const Field& entry) const {
  const std::string& text = entry.text();
  // A drawing of a single line is known only by an empty first cell. Any other is taken for a cue
  // or a phrase.
  if (text.find('\n') != std::string::npos || text.starts_with(kEmptyCell)) return read_drawing(entry);
  // Tested before the text is split, so a hint after "say:" may hold spaces. A cue also goes
  // before a phrase of the same name.
  if (text.find(':') != std::string::npos || kit_->cues.contains(text)) {
    return {.cues = {{0, cue(text, entry)}}};
  }

  std::istringstream words(text);
  std::string word;
  words >> word;
  Passage once = phrase(word, entry);
  int times = 1;
  while (words >> word) {
    if (word == "flip") {
      flip(once);
    } else {
      times = count_in(word, entry);
    }
  }
  // Repeating waits until all words are read, so "hop flip x4" and "hop x4 flip" give the same.
  Passage repeated;
  for (int i = 0; i < times; ++i) repeated.add(once);
  return repeated;
}

Passage PassageReader::phrase(std::string_view name, const Field& where) const {
  const auto found = phrases_.find(name);
  if (found == phrases_.end()) where.refuse(fmt::format("there is no phrase or cue '{}'", name));
  return read_drawing(found->second);
}

Cue PassageReader::cue(std::string_view name, const Field& where) const {
  if (const auto found = kit_->cues.find(name); found != kit_->cues.end()) return found->second;

  // Without a colon this is npos, and npos + 1 wraps to 0, so group and value both become the
  // whole name.
  const std::size_t colon = name.find(':');
  const std::string_view value = name.substr(colon + 1);
  Cue cue = {.name = std::string(name), .group = std::string(name.substr(0, colon))};
  // Has no group, so LevelReader::remember passes it by and no lead-in repeats the hint.
  if (cue.group == "say") return {.hint = std::string(value)};

  if (cue.group == "blocks") {
    cue.blocks = class_among(kFloors, value, where);
  } else if (cue.group == "wall") {
    // "wall:none" keeps its group but sets no class, which lets Layout end the wall before it and
    // draw none.
    if (value != "none") cue.wall = class_among(kBackWalls, value, where);
  } else if (const auto set = kit_->decor.find(value); cue.group == "decor" && set != kit_->decor.end()) {
    // Points into the kit, which must outlive the cue.
    cue.decor = &set->second;
  } else if (name != "decor:none") {
    where.refuse(fmt::format("there is no cue '{}'", name));
  }
  return cue;
}

Passage PassageReader::read_drawing(const Field& drawing) const {
  std::vector<std::string> rows;
  std::istringstream lines(drawing.text());
  int line_number = 0;
  for (std::string line; std::getline(lines, line);) {
    const std::string cells = cells_of(line, drawing, ++line_number);
    // Blank lines are skipped but still counted, so a refusal names the line as it stands in the
    // text.
    if (cells.empty()) continue;
    if (rows.size() == kRows) drawing.refuse("a drawing has at most nine rows", line_number);
    if (!rows.empty() && cells.size() != rows.front().size()) {
      drawing.refuse("the rows of a drawing must be equally long", line_number);
    }
    for (char cell : cells) {
      // Layout::lay_glyph passes over characters it does not know, so a mistyped one has to be
      // caught here.
      if (cell != kEmptyCell && cell != kBlockCell && !kit_->legend.contains(cell)) {
        drawing.refuse(fmt::format("'{}' is not in the legend", cell), line_number);
      }
    }
    rows.push_back(cells);
  }
  if (rows.empty()) drawing.refuse("the drawing is empty");

  // A drawing of fewer rows stands on the ground.
  rows.insert(rows.begin(), kRows - rows.size(), std::string(rows.front().size(), kEmptyCell));
  Passage passage = {.columns = std::vector<Column>(rows.front().size())};
  for (int column = 0; column < passage.width(); ++column) {
    // The text is read by rows, but a passage is kept by columns, each from top to bottom.
    for (int row = 0; row < kRows; ++row) passage.columns[column][row] = rows[row][column];
  }
  return passage;
}

void PassageReader::flip(Passage& passage) const {
  for (Column& column : passage.columns) {
    // The whole column is turned, with its empty rows: two rows on the ground, 7 and 8, become 1
    // and 0 under the ceiling. Cells outside the legend stay as they are.
    std::ranges::reverse(column);
    for (char& cell : column) {
      if (const auto glyph = kit_->legend.find(cell); glyph != kit_->legend.end()) {
        cell = glyph->second.mirror;
      }
    }
  }
}

}  // namespace rebote
