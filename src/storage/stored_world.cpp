/*
 * Writes a world in play as one JSON object and rebuilds it against a set of rules. Each store
 * function has a restore function that reads the same keys or places, so the two must change
 * together. Names and captions are looked up again in the rules' own lists, and whatever is not
 * found there throws BadSnapshot. One refused value gives up the whole world, so nothing is
 * dropped without notice.
 */
#include "storage/stored_world.h"

#include "catalog/names.h"
#include "catalog/sprites.h"

namespace rebote {
namespace {

using nlohmann::json;

// A year in one room. The difference of two such times still fits 32 bits.
constexpr int kLatest = 1'000'000'000;

// Two numbers in braces become a JSON array, which restore_point reads by place.
json store(Point point) { return {point.x, point.y}; }
Point restore_point(Stored stored) { return {stored.item(0, 2).number(), stored.item(1, 2).number()}; }

json store(const Box& box) { return {box.left, box.top, box.right, box.bottom}; }
// The places are left, top, right, bottom. Equal sides pass, so a box may be empty, but [5, 0, 4,
// 8] is refused because its left is past its right.
Box restore_box(Stored stored) {
  const auto side = [&](std::size_t index) { return stored.item(index, 4).number(); };
  if (side(0) > side(2) || side(1) > side(3)) throw BadSnapshot();
  return {side(0), side(1), side(2), side(3)};
}

Colour restore_colour(Stored stored) { return stored.integer(0, kWhite); }
// Nothing can have begun after the present: with the clock at 500, a time of 501 is refused, while
// -20 passes. The world's clock must be restored before this is called.
int restore_time(Stored stored, const World& world) { return stored.integer(-kLatest, world.clock); }

template <typename Value>
json store(const Eased<Value>& eased) {
  // Pairs that each begin with a string become an object, not a list of lists.
  return {{"value", eased.value}, {"before", eased.before}, {"since", eased.since}};
}
// The caller passes `read` because the range differs: a background is a whole number from 1, an
// angle is any number that number() accepts.
template <typename Value, typename Read>
Eased<Value> restore_eased(Stored stored, const World& world, Read read) {
  return {read(stored["value"]), read(stored["before"]), restore_time(stored["since"], world)};
}

// The first of `count` numbers that passes the test.
template <typename Id, typename Test>
Id find_id(std::size_t count, Test test) {
  // The place in the list becomes the id, so ids must count from 0 in list order. Of equal entries
  // the first is taken, and an empty list is refused.
  for (std::size_t i = 0; i < count; ++i) {
    if (test(i)) return static_cast<Id>(i);
  }
  throw BadSnapshot();
}

json store(const Caption& caption) {
  return {{"text", caption.text},     {"size", caption.size},
          {"colour", caption.colour}, {"offset", store(caption.offset)},
          {"align", caption.align},   {"wrap", caption.wrap}};
}
// Captions are compared whole, as JSON. One whose size or colour has changed is therefore not
// found, even if its words are the same. The search covers the current room's captions, so
// world.room must be set first.
std::uint16_t restore_caption(Stored stored, const World& world) {
  if (stored.json().is_null()) return kNoCaption;
  const std::vector<Caption>& captions = world.room_data().captions;
  return find_id<std::uint16_t>(captions.size(),
                                [&](std::size_t i) { return store(captions[i]) == stored.json(); });
}

// Null means no sprite, which keeps it apart from a name that these resources do not have.
SpriteId restore_sprite(Stored stored, const World& world) {
  if (stored.json().is_null()) return SpriteId::none;
  const std::string& name = stored.text();
  const std::vector<SpriteInfo>& sprites = world.rules->resources.sprites;
  return find_id<SpriteId>(sprites.size(), [&](std::size_t i) { return sprites[i].name == name; });
}

json store(const Instance& instance, const World& world) {
  const std::vector<SpriteInfo>& sprites = world.rules->resources.sprites;
  // Key by key: a braced list copies every value, and a level has thousands of instances.
  json stored;
  stored["class"] = name_of(instance.id);
  stored["position"] = store(instance.position);
  stored["previous"] = store(instance.previous);
  stored["speed"] = store(instance.speed);
  stored["gravity"] = instance.gravity;
  stored["shape"] = store(instance.shape);
  // SpriteId::none has no name to look up, so it is tested first and stored as null.
  stored["sprite"] = instance.sprite == SpriteId::none ? json() : json(sprites[number(instance.sprite)].name);
  stored["caption"] =
      instance.caption == kNoCaption ? json() : store(world.room_data().captions[instance.caption]);
  stored["flipped"] = instance.flipped;
  stored["blend"] = instance.blend;
  stored["animation_start"] = instance.animation_start;
  return stored;
}
// Needs the room for the caption and the clock for the animation's start, both already in `world`.
Instance restore_instance(Stored stored, const World& world) {
  const std::optional<ClassId> id = find_class(stored["class"].text());
  if (!id) throw BadSnapshot();
  return {
      .position = restore_point(stored["position"]),
      .previous = restore_point(stored["previous"]),
      .speed = restore_point(stored["speed"]),
      .gravity = stored["gravity"].number(),
      .shape = restore_box(stored["shape"]),
      .id = *id,
      .sprite = restore_sprite(stored["sprite"], world),
      .caption = restore_caption(stored["caption"], world),
      .flipped = stored["flipped"].flag(),
      .blend = restore_colour(stored["blend"]),
      .animation_start = restore_time(stored["animation_start"], world),
  };
}

// The order must follow the enums' values: store uses the value as a place here, and restore_enum
// casts the place back. "medium", at place 1, returns as the size with value 1.
constexpr std::string_view kEffectKinds[] = {"firework", "smoke"};
constexpr std::string_view kEffectSizes[] = {"small", "medium", "large"};

template <typename Enum, std::size_t count>
Enum restore_enum(Stored stored, const std::string_view (&names)[count]) {
  return find_id<Enum>(count, [&](std::size_t i) { return names[i] == stored.text(); });
}

json store(const Effect& effect) {
  return {{"kind", kEffectKinds[number(effect.kind)]},
          {"size", kEffectSizes[number(effect.size)]},
          {"colour", effect.colour},
          {"position", store(effect.position)},
          {"born", effect.born}};
}
Effect restore_effect(Stored stored, const World& world) {
  return {.kind = restore_enum<Effect::Kind>(stored["kind"], kEffectKinds),
          .size = restore_enum<Effect::Size>(stored["size"], kEffectSizes),
          .colour = restore_colour(stored["colour"]),
          .position = restore_point(stored["position"]),
          .born = restore_time(stored["born"], world)};
}

}  // namespace

json store_world(const World& world) {
  json stored = {
      {"room", name_of(world.room)},           {"clock", world.clock},
      {"background", store(world.background)}, {"view_angle", store(world.view_angle)},
      {"random", world.random.state},
  };
  // Made an array at once, because with no instances it would otherwise stay null, which list()
  // refuses.
  json& instances = stored["instances"] = json::array();
  for (const Instance& instance : world.roster.living()) instances.push_back(store(instance, world));
  json& effects = stored["effects"] = json::array();
  for (const Effect& effect : world.effects) effects.push_back(store(effect));
  return stored;
}

// The order of the steps matters. The room comes before the instances, whose captions are searched
// for in it, and the clock comes before everything that holds a time.
World restore_world(Stored stored, const Rules& rules) {
  World world(rules, stored["random"].bits());
  world.room = find_id<RoomId>(rules.resources.rooms.size(), [&](std::size_t i) {
    return name_of(static_cast<RoomId>(i)) == stored["room"].text();
  });
  world.clock = stored["clock"].integer(0, kLatest);
  world.background = restore_eased<int>(stored["background"], world,
                                        [](Stored value) { return value.integer(1, kBackgroundCount); });
  world.view_angle =
      restore_eased<double>(stored["view_angle"], world, [](Stored value) { return value.number(); });
  // Added in the order in which living() gave them when the world was stored.
  for (Stored instance : stored["instances"].list()) world.roster.add(restore_instance(instance, world));
  for (Stored effect : stored["effects"].list()) world.effects.push_back(restore_effect(effect, world));
  return world;
}

}  // namespace rebote
