/*
 * Reads an art sheet's table into sprites, one for each entry. `read_look` gathers how a sprite is
 * drawn and may start from another entry through `like`; `read_sprite_sheet` then adds what
 * belongs to the entry alone, and checks that the border fits the finished picture. Values out of
 * range are refused at the field that holds them.
 */
#include "content/sprite_sheet.h"

#include <fmt/core.h>

#include "content/fields.h"

namespace rebote {
namespace {

constexpr double kLargest = 4096;
constexpr int kLongestLikeChain = 8;

Box read_box(const Field& field, double least) {
  const std::vector<double> sides = field.numbers(4, least, kLargest);
  return {sides[0], sides[1], sides[2], sides[3]};
}

Fit read_fit(const Field& field) {
  constexpr std::pair<std::string_view, Fit> kFits[] = {
      {"fixed", Fit::fixed}, {"stretch", Fit::stretch}, {"tile", Fit::tile}, {"frame", Fit::frame}};
  for (const auto& [name, fit] : kFits) {
    if (field.text() == name) return fit;
  }
  // Nothing is returned after this, so `refuse` must not come back.
  field.refuse("expected \"fixed\", \"stretch\", \"tile\" or \"frame\"");
}

std::vector<std::string> read_texts(const std::vector<Field>& items) {
  std::vector<std::string> texts;
  texts.reserve(items.size());
  for (const Field& item : items) texts.push_back(item.text());
  return texts;
}

// Passing the list's own length lets a curve have any number of points, each from 0 to `most`.
std::vector<double> read_curve(const Field& field, double most) {
  return field.numbers(field.list().size(), 0, most);
}

// Builds the model named by `like` first, then overwrites just the keys that this entry gives. A
// list is replaced whole and not joined to the model's. `classes` and `behind` are allowed here
// but left to the caller, so they are not inherited.
Sprite read_look(const Field& sheet, const Field& entry, int chain) {
  entry.allow_keys({"like", "draw", "bounds", "zoom", "flip", "resolution", "fit", "border", "tint",
                    "additive", "parallax", "steps", "loop", "spin", "alpha", "scale", "over", "classes",
                    "behind"});
  Sprite sprite;
  if (const auto like = entry.find("like")) {
    const auto model = sheet.find(like->text());
    if (!model) like->refuse(fmt::format("this sheet has no sprite '{}'", like->text()));
    // `chain` counts the links followed so far. Eight may be followed and a ninth is refused,
    // which ends a circle without a list of the names visited.
    if (chain == kLongestLikeChain) like->refuse("'like' goes round in a circle");
    sprite = read_look(sheet, *model, chain + 1);
  }
  if (const auto f = entry.find("draw")) sprite.drawings = read_texts(f->list());
  if (const auto f = entry.find("bounds")) sprite.bounds = read_box(*f, -kLargest);
  if (const auto f = entry.find("zoom")) sprite.zoom = f->number(0.05, 8);
  if (const auto f = entry.find("flip")) sprite.flip = f->flag();
  if (const auto f = entry.find("resolution")) sprite.resolution = f->number(0.05, 4);
  if (const auto f = entry.find("fit")) sprite.fit = read_fit(*f);
  if (const auto f = entry.find("border")) sprite.border = read_box(*f, 0);
  if (const auto f = entry.find("tint")) sprite.tint = f->flag();
  if (const auto f = entry.find("additive")) sprite.additive = f->flag();
  if (const auto f = entry.find("parallax")) sprite.parallax = f->number(0, 1);
  if (const auto f = entry.find("steps")) sprite.steps = f->integer(1, 10'000);
  if (const auto f = entry.find("loop")) sprite.loop = f->flag();
  if (const auto f = entry.find("spin")) sprite.spin = f->number(-3600, 3600);
  if (const auto f = entry.find("alpha")) sprite.alpha = read_curve(*f, 1);
  if (const auto f = entry.find("scale")) sprite.scale = read_curve(*f, 16);
  if (const auto f = entry.find("over")) sprite.over = f->text();
  return sprite;
}

}  // namespace

// Zoom multiplies the edges themselves, so the picture grows around the instance's position and
// not around its own centre: edges at -10 and 30 with a zoom of 2 become -20 and 60.
Box Sprite::picture() const {
  const Box zoomed = {bounds.left * zoom, bounds.top * zoom, bounds.right * zoom, bounds.bottom * zoom};
  return flip ? zoomed.upside_down() : zoomed;
}

std::string Sprite::image_file(std::size_t drawing) const { return fmt::format("{}.{}.png", name, drawing); }

std::vector<Sprite> read_sprite_sheet(const std::filesystem::path& table) {
  // The fields read from this table end with the function; a Sprite keeps its own copies of the
  // strings and lists.
  const toml::table document = parse_toml_file(table);
  const Field sheet(document);
  std::vector<Sprite> sprites;
  for (const auto& [name, entry] : sheet.entries()) {
    Sprite sprite = read_look(sheet, entry, 0);
    sprite.name = name;
    sprite.place = entry.place();
    sprite.classes = read_texts(entry.list_at("classes"));
    sprite.behind = read_texts(entry.list_at("behind"));

    const Box picture = sprite.picture();
    const Box& border = sprite.border;
    // The border is not zoomed but the picture is. Bounds 30 wide at a zoom of 0.5 give 15, so
    // edges of 8 and 8 are refused. The comparison is strict, since a middle of no width could be
    // neither repeated nor scaled. A sprite without drawings has no picture to divide, and is let
    // through.
    const bool has_middle =
        border.left + border.right < picture.width() && border.top + border.bottom < picture.height();
    if (!sprite.drawings.empty() && !has_middle) {
      entry.refuse(fmt::format("the bounds of '{}' leave no room inside its border", name));
    }
    sprites.push_back(std::move(sprite));
  }
  return sprites;
}

}  // namespace rebote
