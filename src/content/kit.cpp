/*
 * Builds the kit from the fields of its files: the legend, the cues and the sets of decorations.
 * Pieces occur in all three, so read_piece does the common work, and fixtures are pieces stripped
 * to their placement. Phrases are only gathered; PassageReader reads them as drawings when a level
 * plays them, and checks their cells against the finished legend.
 */
#include "content/kit.h"

#include <fmt/core.h>

#include "catalog/sprites.h"
#include "content/references.h"

namespace rebote {
namespace {

constexpr double kFarthest = 5'000;

double number_at(const Field& table, std::string_view key, double fallback) {
  const std::optional<Field> value = table.find(key);
  return value ? value->number(-kFarthest, kFarthest) : fallback;
}

std::string text_at(const Field& table, std::string_view key) {
  const std::optional<Field> value = table.find(key);
  return value ? value->text() : "";
}

// Does not check the keys: each caller does so first, with its own list. The callers also choose
// the y to fall back on, as a glyph counts it from its row.
Piece read_piece(const Content& content, const Field& entry, double default_y) {
  Piece piece = {.placement = {.id = read_class(entry.at("class")),
                               .position = {number_at(entry, "x", 0), number_at(entry, "y", default_y)}},
                 .early = static_cast<int>(number_at(entry, "early", 0))};
  if (const auto size = entry.find("size")) {
    const std::vector<double> sides = size->numbers(2, 0, kFarthest);
    piece.placement.size = {sides[0], sides[1]};
  }
  if (const auto sprite = entry.find("sprite")) {
    piece.placement.sprite = sprite_named(content, sprite->text(), *sprite);
  }
  return piece;
}

std::vector<Piece> read_pieces(const Content& content, const Field& table, std::string_view key) {
  std::vector<Piece> pieces;
  for (const Field& entry : table.list_at(key)) {
    entry.allow_keys({"class", "x", "y", "size", "sprite", "early"});
    pieces.push_back(read_piece(content, entry, kViewCentre.y));
  }
  return pieces;
}

// A fixture has no moment to be early for, so only the placement is kept.
std::vector<Placement> read_fixtures(const Content& content, const Field& table, std::string_view key) {
  std::vector<Placement> fixtures;
  for (const Piece& piece : read_pieces(content, table, key)) fixtures.push_back(piece.placement);
  return fixtures;
}

char one_character(const std::string& text, const Field& where) {
  // The size is in bytes, so a letter that takes two of them in UTF-8 is refused, as is an empty
  // text.
  if (text.size() != 1) where.refuse("expected a single character");
  return text.front();
}

Glyph read_glyph(const Content& content, char character, const Field& entry) {
  entry.allow_keys({"class", "x", "y", "size", "sprite", "early", "hanging", "join", "mirror", "fixtures"});
  // The glyph's own y falls back to 0, the middle of its row, but its fixtures go through
  // read_pieces and fall back to the middle of the view.
  Glyph glyph = {.piece = read_piece(content, entry, 0),
                 .mirror = character,
                 .fixtures = read_fixtures(content, entry, "fixtures")};
  if (const auto hanging = entry.find("hanging")) glyph.hanging = read_class(*hanging);
  if (const auto mirror = entry.find("mirror")) glyph.mirror = one_character(mirror->text(), *mirror);
  if (const auto join = entry.find("join")) {
    if (join->text() != "row" && join->text() != "column") join->refuse("expected \"row\" or \"column\"");
    glyph.join = join->text() == "row" ? Glyph::Join::row : Glyph::Join::column;
  }
  return glyph;
}

// Leaves `blocks`, `wall`, `decor` and `hint` unset; PassageReader::cue makes the cues that carry
// those.
Cue read_cue(const Content& content, const std::string& name, const Field& entry) {
  entry.allow_keys({"group", "then", "pieces", "fixtures", "waiting", "speed", "background"});
  Cue cue = {.name = name,
             .group = text_at(entry, "group"),
             .then = text_at(entry, "then"),
             .pieces = read_pieces(content, entry, "pieces"),
             .fixtures = read_fixtures(content, entry, "fixtures"),
             .waiting = read_fixtures(content, entry, "waiting")};
  if (const auto speed = entry.find("speed")) cue.speed = speed->number(1, 100);
  if (const auto background = entry.find("background")) {
    cue.background = background->integer(1, kBackgroundCount);
  }
  return cue;
}

}  // namespace

Kit read_kit(const Content& content, const std::vector<Field>& files) {
  for (const Field& file : files) file.allow_keys({"legend", "cue", "decor", "phrase"});
  Kit kit = {.phrases = gather(files, "phrase")};

  const FieldsByName legend = gather(files, "legend");
  for (const auto& [name, entry] : legend) {
    const char character = one_character(name, entry);
    const Glyph& glyph = kit.legend[character] = read_glyph(content, character, entry);
    // Looked up among the gathered names, as kit.legend is still being filled: 'a' may have the
    // mirror 'b', which is read after it. The same goes for `then` below.
    if (!legend.contains(std::string(1, glyph.mirror))) entry.refuse("its mirror is not in the legend");
  }

  const FieldsByName cues = gather(files, "cue");
  for (const auto& [name, entry] : cues) {
    const Cue& cue = kit.cues[name] = read_cue(content, name, entry);
    if (!cue.then.empty() && !cues.contains(cue.then)) {
      entry.refuse(fmt::format("there is no cue '{}'", cue.then));
    }
  }

  for (const auto& [name, entry] : gather(files, "decor")) {
    entry.allow_keys({"every", "pieces"});
    // Layout::lay_backdrop divides by this distance, so its lower bound must stay above zero.
    const DecorSet& set = kit.decor[name] = {entry.at("every").number(kRowHeight, kFarthest),
                                             read_pieces(content, entry, "pieces")};
    // Layout::lay_backdrop takes a remainder by the number of pieces, which must not be zero.
    if (set.pieces.empty()) entry.refuse("a set needs pieces");
  }
  return kit;
}

}  // namespace rebote
