// The table of classes: each one's shape and the handlers that carry its behaviour.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "runtime/class_set.h"
#include "runtime/geometry.h"
#include "runtime/host.h"
#include "runtime/input.h"

namespace rebote {

class Actor;

using Handler = std::function<void(Actor self)>;
using ContactHandler = std::function<void(Actor self, Actor other)>;

enum class Moment : std::uint8_t {
  begin_step,
  step,
  end_step,
  animation_end,
  create,
  game_start,
  room_start
};
inline constexpr std::size_t kMomentCount = number(Moment::room_start) + 1;

// A step's input is delivered in three turns, so that one key can both open a menu and close it.
enum class Turn : std::uint8_t {
  interrupt,  // before all else
  menu,       // next, and only to what was listening when the step began
  play,
};

struct Gesture {
  Button button{};
  Edge edge{};
  bool over = false;  // only with the pointer over the instance

  bool operator==(const Gesture&) const = default;
};

constexpr Gesture press(Button button) { return {button, Edge::press}; }
constexpr Gesture hold(Button button) { return {button, Edge::hold}; }
constexpr Gesture release(Button button) { return {button, Edge::release}; }
inline constexpr Gesture kPressOver = {Button::left, Edge::press, true};
inline constexpr Gesture kHoldOver = {Button::left, Edge::hold, true};
inline constexpr Gesture kReleaseOver = {Button::left, Edge::release, true};

struct InputRule {
  Gesture gesture;
  Turn turn;
  Handler handler;
};

struct ContactRule {
  ClassSet partners;
  ContactHandler handler;
};

struct Class {
  Box shape = Box::centred(40, 40);
  int layer = 0;    // higher layers are drawn in front
  double zoom = 1;  // of its sprite, not of its box or caption
  bool solid = false;
  // Scenery never reacts to scenery, so what is far from everything else needs no contact tests.
  bool scenery = false;
  bool hidden = false;  // draws nothing, not even its caption
  bool pinned = false;  // stays upright on the screen when the view turns
  // For a trail piece: the forms that drop it. Its backdrop is drawn as a ribbon that leads to them.
  ClassSet ribbon_of;

  std::array<std::vector<Handler>, kMomentCount> handlers;
  std::vector<InputRule> inputs;
  std::vector<ContactRule> contacts;
  ClassSet partners;                                 // of all its contact rules
  std::function<int(const Progress&)> shown_number;  // drawn in place of a sprite

  const std::vector<Handler>& at(Moment moment) const { return handlers[number(moment)]; }
  const InputRule* input_rule(Gesture gesture, Turn turn) const;
};

class Classes;

// Adds to one class, or to many alike. Handlers for the same moment run in the order given; a gesture or a
// partner has only one, and a second is refused.
class Definition {
 public:
  Definition(Classes& classes, const ClassSet& ids) : classes_(&classes), ids_(ids) {}

  Definition& shape(const Box& box);
  Definition& layer(int layer);
  Definition& zoom(double zoom);
  Definition& solid();
  Definition& scenery();
  Definition& hidden();
  Definition& pinned();
  Definition& ribbon_of(const ClassSet& forms);
  Definition& shows_number(const std::function<int(const Progress&)>& value);

  Definition& on(Moment moment, const Handler& handler);
  Definition& on(Gesture gesture, const Handler& handler, Turn turn = Turn::play);
  Definition& on_contact(const ClassSet& partners, const ContactHandler& handler);
  Definition& on_contact(const ClassSet& partners, const Handler& handler);

 private:
  Definition& edit(const std::function<void(Class&)>& change);

  Classes* classes_;
  ClassSet ids_;
};

class Classes {
 public:
  Definition define(const ClassSet& ids) { return {*this, ids}; }

  const Class& operator[](ClassId id) const { return table_[number(id)]; }
  const ClassSet& solids() const { return solids_; }
  // The classes that have contact handlers.
  const ClassSet& reactive() const { return reactive_; }
  // Those, and the classes that they name.
  const ClassSet& touching() const { return touching_; }

 private:
  friend Definition;

  std::vector<Class> table_ = std::vector<Class>(kClassLimit);
  ClassSet solids_;
  ClassSet scenery_;
  ClassSet reactive_;
  ClassSet touching_;
};

}  // namespace rebote
