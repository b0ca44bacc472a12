// All that the runtime knows of a running game, as one value.
#pragma once

#include <vector>

#include "runtime/classes.h"
#include "runtime/resources.h"
#include "runtime/roster.h"
#include "runtime/sounds.h"

namespace rebote {

// What never changes while a game runs. Any number of worlds can share it, on any threads.
struct Rules {
  Classes classes;
  Resources resources;
};

// A setting of the scene that remembers its last change, so that the picture can ease from one to the other.
template <typename Value>
struct Eased {
  Value value{};
  Value before{};
  std::int32_t since = 0;

  void set(Value to, std::int32_t clock) {
    if (to != value) *this = {to, value, clock};
  }
  bool operator==(const Eased&) const = default;
};

// Only seen, never touched; its picture follows from its age.
struct Effect {
  enum class Kind : std::uint8_t { firework, smoke };  // a firework in front of the instances, smoke behind
  enum class Size : std::uint8_t { small, medium, large };
  static constexpr int kLifetime = 24;

  Kind kind{};
  Size size{};
  Colour colour = kWhite;
  Point position;
  std::int32_t born = 0;

  bool operator==(const Effect&) const = default;
};

// SplitMix64. The standard library's distributions differ between builds; this does not.
struct Random {
  std::uint64_t state = 0;

  // From 0 up to, but not including, `limit`.
  double below(double limit) {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53 * limit;
  }
  bool operator==(const Random&) const = default;
};

struct World {
  World(const Rules& shared_rules, std::uint64_t seed)
      : rules(&shared_rules), roster(shared_rules.classes), random{seed} {}

  const Rules* rules;
  RoomId room{};
  std::int32_t clock = 0;  // steps since the room began
  Roster roster;
  Eased<int> background;
  Eased<double> view_angle;  // degrees counter-clockwise, about the middle of the view
  std::vector<Effect> effects;
  Sounds sounds;
  Random random;
  bool ended = false;

  const Room& room_data() const { return rules->resources.rooms[number(room)]; }
  const Class& class_of(const Instance& instance) const { return rules->classes[instance.id]; }

  bool operator==(const World&) const = default;
};

}  // namespace rebote
