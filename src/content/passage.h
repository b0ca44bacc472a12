// Reads a `play` list: drawn phrases, which take time, and the cues between them.
#pragma once

#include <vector>

#include "content/course.h"
#include "content/kit.h"

namespace rebote {

struct TimedCue {
  int column;
  Cue cue;
};

struct Passage {
  std::vector<Column> columns;
  std::vector<TimedCue> cues;

  int width() const { return static_cast<int>(columns.size()); }
  void add(const Cue& cue) { cues.push_back({width(), cue}); }
  void add(const Passage& more);
};

class PassageReader {
 public:
  // A level's own phrases come before the kit's. The kit and the level must outlive the reader.
  PassageReader(const Kit& kit, const Field& level);

  Passage read(const Field& play) const;
  // `where` is blamed if there is no such thing.
  Passage phrase(std::string_view name, const Field& where) const;
  Cue cue(std::string_view name, const Field& where) const;

 private:
  Passage read_entry(const Field& entry) const;
  Passage read_drawing(const Field& drawing) const;
  void flip(Passage& passage) const;

  const Kit* kit_;
  FieldsByName phrases_;
};

}  // namespace rebote
