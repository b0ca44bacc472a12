// What levels are made of: the legend of their drawings, their cues, sets of decorations and shared phrases.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/fields.h"

namespace rebote {

// Something that travels with the level. Its x is counted from the player's, at the moment it belongs to.
struct Piece {
  Placement placement;
  int early = 0;  // it is at that place so many steps before its moment
};

// What a character of a drawing stands for.
struct Glyph {
  enum class Join : std::uint8_t { none, row, column };

  Piece piece;                     // its y is counted from the middle of its row
  std::optional<ClassId> hanging;  // in its place under a ceiling; the same class is hung upside down
  Join join = Join::none;
  char mirror{};  // in a flipped phrase
  std::vector<Placement> fixtures;
};

struct DecorSet {
  double every = 0;
  std::vector<Piece> pieces;
};

// Something that happens on a beat and takes no time.
struct Cue {
  std::string name;
  std::string group;  // a practice section replays the last cue of each group
  std::string then;   // the cue to replay in its place, for one that only ends something
  std::vector<Piece> pieces;
  std::vector<Placement> fixtures;  // stand in the room from the start, once
  std::vector<Placement> waiting;   // likewise, but once for each use, which uses them up
  std::optional<double> speed;      // what its portal makes of the level's
  std::optional<int> background;    // what its trigger shows
  std::optional<ClassId> blocks;
  std::optional<ClassId> wall;
  const DecorSet* decor = nullptr;
  std::string hint;
};

struct Kit {
  std::map<char, Glyph> legend;
  std::map<std::string, Cue, std::less<>> cues;
  std::map<std::string, DecorSet, std::less<>> decor;
  FieldsByName phrases;
};

// The files must outlive the kit.
Kit read_kit(const Content& content, const std::vector<Field>& files);

}  // namespace rebote
