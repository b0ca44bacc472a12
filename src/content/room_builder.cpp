/*
 * Walks a `place` list and adds one placement to `room` for each instance it reaches, going down
 * into templates as it meets them. A template call becomes a Scope, whose keys are the arguments
 * of the entries inside, and scopes link outwards so that an argument can itself be passed on from
 * the caller. Values are therefore looked up with `find` and `require`, which take the scope, and
 * not straight from the entry. Positions add up on the way down, while the depth and the number of
 * entries read are shared by the whole walk and bound it.
 */
#include "content/room_builder.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "content/references.h"

namespace rebote {
namespace {

constexpr double kFarthest = 1e7;
// This is also what stops a template that calls itself.
constexpr int kDeepestTemplate = 8;
// Depth alone would not bound the work: a template with ten calls in it, nested eight deep, asks
// for 10^8 entries. The limit also keeps caption indices within 16 bits.
constexpr int kMostEntries = 60'000;
constexpr std::size_t kLongestText = 2'000;

// A value, with the scope in which its text is to be read.
struct Value {
  Field field;
  const Scope* scope;

  std::string text() const;
};

// The value under `key`. One that is nothing but "${name}" stands for that argument, whatever its type, and
// counts as missing where the argument was not given.
std::optional<Value> find(const Field& table, std::string_view key, const Scope* scope) {
  const std::optional<Field> field = table.find(key);
  if (!field) return std::nullopt;
  if (scope && field->is_text()) {
    const std::string_view text = field->text();
    if (text.starts_with("${") && text.find('}') == text.size() - 1) {
      // The argument is read in the scope outside this one, where the call was written, so "${a}"
      // passed on as the value of `a` looks further out and cannot find itself. For "${size}" the
      // name is the 4 characters from index 2. Text such as "${a}${b}" has its first brace before
      // the end, and is left for Value::text to join.
      return find(scope->arguments, text.substr(2, text.size() - 3), scope->outer);
    }
  }
  return Value{*field, scope};
}

Value require(const Field& table, std::string_view key, const Scope* scope) {
  const std::optional<Value> value = find(table, key, scope);
  if (!value) table.refuse(fmt::format("'{}' is missing", key));
  return *value;
}

// Fills in the arguments inside a longer text, and accepts a whole number as text too. With n = 3,
// "A${n}B" has `open` at 1 and `close` at 4: "A" and "3" are added, and "B" is left for the next
// round.
std::string Value::text() const {
  if (!field.is_text()) return std::to_string(field.integer(0, 1'000'000));
  std::string_view rest = field.text();
  std::string result;
  for (std::size_t open = 0; (open = rest.find("${")) != std::string_view::npos;) {
    const std::size_t close = rest.find('}', open);
    if (close == std::string_view::npos || !scope) field.refuse("'${' does not name an argument here");
    result += rest.substr(0, open);
    result += require(scope->arguments, rest.substr(open + 2, close - open - 2), scope->outer).text();
    // Checked after each argument, as nested templates that repeat an argument could otherwise
    // double the text at each level.
    if (result.size() > kLongestText) field.refuse("the text is too long");
    rest.remove_prefix(close + 1);
  }
  return result.append(rest);
}

Point read_point(const Field& pair) {
  const std::vector<double> values = pair.numbers(2, -kFarthest, kFarthest);
  return {values[0], values[1]};
}

Colour read_colour(const Field& rrggbb) {
  const std::string& text = rrggbb.text();
  const char* end = text.data() + text.size();
  std::uint32_t value = 0;
  // The length is tested first, so that the reads at 0 and 1 are in range. from_chars stops at the
  // first character that is no hex digit, so "#12345g" ends short of `end` and is refused.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
    rrggbb.refuse("expected a colour such as \"#ffb627\"");
  }
  return from_rgb(value);
}

Point position_of(const Field& entry, Point origin, const Scope* scope) {
  const std::optional<Value> at = find(entry, "at", scope);
  const Point offset = at ? read_point(at->field) : Point{};
  return {origin.x + offset.x, origin.y + offset.y};
}

Align read_align(const Field& field) {
  if (field.text() == "left") return Align::left;
  if (field.text() == "right") return Align::right;
  if (field.text() != "centre") field.refuse("expected \"left\", \"centre\" or \"right\"");
  return Align::centre;
}

}  // namespace

// Entries are placed in list order, and a template's contents take the place of its call.
void RoomBuilder::place(const std::vector<Field>& entries, Point origin, const Scope* scope) {
  for (const Field& entry : entries) {
    if (++entries_read_ > kMostEntries) entry.refuse("the room holds too much");
    // Only whether there is a value counts, not what it is: an entry is skipped where `if` is
    // "${name}" and that argument was not given. Outside a template the entry is always kept.
    if (entry.find("if") && !find(entry, "if", scope)) continue;
    if (entry.find("template")) {
      call_template(entry, origin, scope);
    } else {
      place_instance(entry, origin, scope);
    }
  }
}

// The keys are not checked here, because any of them may be an argument for the template.
void RoomBuilder::call_template(const Field& entry, Point origin, const Scope* scope) {
  const Value name = require(entry, "template", scope);
  const auto found = templates_->find(name.text());
  if (found == templates_->end()) name.field.refuse(fmt::format("there is no template '{}'", name.text()));
  if (depth_ == kDeepestTemplate) entry.refuse("templates call each other too deeply");

  // The entry itself serves as the table of arguments. `inner` lives on the stack, so nothing may
  // keep a pointer to it after `place` returns.
  const Scope inner = {entry, scope};
  ++depth_;
  // The call's own `at` is read in the caller's scope and becomes the origin inside: a call at
  // (100, 0) puts an entry at (20, 5) on (120, 5).
  place(found->second.list(), position_of(entry, origin, scope), &inner);
  --depth_;
}

void RoomBuilder::place_instance(const Field& entry, Point origin, const Scope* scope) {
  entry.allow_keys({"class", "if", "at", "size", "sprite", "flip", "tint", "text", "text_size", "text_colour",
                    "text_at", "align", "wrap", "outline"});
  const Value name = require(entry, "class", scope);
  Placement placement = {.id = class_named(name.text(), name.field),
                         .position = position_of(entry, origin, scope),
                         .caption = add_caption(entry, scope)};
  if (const auto size = find(entry, "size", scope)) {
    placement.size = read_point(size->field);
    if (placement.size.x < 0 || placement.size.y < 0) size->field.refuse("a size cannot be negative");
  }
  if (const auto sprite = find(entry, "sprite", scope)) {
    placement.sprite = sprite_named(*content_, sprite->text(), sprite->field);
  }
  if (const auto flip = find(entry, "flip", scope)) placement.flipped = flip->field.flag();
  if (const auto tint = find(entry, "tint", scope)) placement.blend = read_colour(tint->field);
  room.placements.push_back(placement);
}

// Gives the index of the entry's caption in the room. Without `text` the other caption keys are
// not read.
std::uint16_t RoomBuilder::add_caption(const Field& entry, const Scope* scope) {
  const std::optional<Value> text = find(entry, "text", scope);
  if (!text) return kNoCaption;
  Caption caption = {.text = text->text()};
  if (const auto v = find(entry, "text_size", scope)) caption.size = v->field.integer(6, 200);
  if (const auto v = find(entry, "text_colour", scope)) caption.colour = read_colour(v->field);
  if (const auto v = find(entry, "text_at", scope)) caption.offset = read_point(v->field);
  if (const auto v = find(entry, "align", scope)) caption.align = read_align(v->field);
  if (const auto v = find(entry, "wrap", scope)) caption.wrap = v->field.integer(0, kViewWidth);
  if (const auto v = find(entry, "outline", scope)) caption.outlined = v->field.flag();

  // Captions equal in every compared field are stored once. If none matches, the index is the old
  // size, which is where the new one is then put. An entry adds one caption at most, so the index
  // stays below 60,000 and fits the cast.
  const auto index = std::ranges::find(room.captions, caption) - room.captions.begin();
  if (index == std::ssize(room.captions)) room.captions.push_back(std::move(caption));
  return static_cast<std::uint16_t>(index);
}

}  // namespace rebote
