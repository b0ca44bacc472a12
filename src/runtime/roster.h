// The instances of the current room, with the indexes that keep a step from visiting all of them.
#pragma once

#include <array>
#include <cassert>
#include <ranges>
#include <vector>

#include "runtime/classes.h"
#include "runtime/instance.h"

namespace rebote {

// An instance's place in the order of creation. It holds until the next `tidy`, between two steps.
using Slot = std::uint32_t;
inline constexpr Slot kNoSlot = UINT32_MAX;

class Roster {
 public:
  // Who takes part in what. The first four match the moments that come in every step; the cast is
  // all that is not scenery.
  enum class List : std::uint8_t { begin_step, step, end_step, animation_end, input, cast };

  explicit Roster(const Classes& classes) : classes_(&classes) {}

  Instance& operator[](Slot slot) {
    assert(slot < instances_.size());
    return instances_[slot];
  }
  const Instance& operator[](Slot slot) const {
    assert(slot < instances_.size());
    return instances_[slot];
  }
  Slot size() const { return static_cast<Slot>(instances_.size()); }
  auto living() const { return instances_ | std::views::filter(&Instance::alive); }

  Slot add(const Instance& instance);
  void remove(Slot slot);
  void change_class(Slot slot, ClassId id, const Box& shape);
  void clear();
  // Closes the gaps that removed instances have left, once there are enough to be worth it.
  void tidy();

  // In slot order. It may also hold instances that are gone or have changed class since.
  const std::vector<Slot>& list(List which) const { return lists_[number(which)]; }

  // Applies gravity and speed to every instance.
  void move_all();

  // In slot order, all that is in or near the view or level with any of the cast, and perhaps some that
  // are gone. Nothing else can be seen or touched.
  const std::vector<Slot>& nearby() const { return nearby_; }
  // Makes `nearby` hold everything that overlaps `box` as well.
  void reach(const Box& box);

  // The nearby instances by class, for the classes that take part in contacts.
  const ClassSet& nearby_classes();
  Slot first_nearby(ClassId id) const { return first_of_class_[number(id)]; }
  Slot next_nearby(Slot slot) const { return next_of_class_[slot]; }

  friend bool operator==(const Roster& a, const Roster& b);

 private:
  static constexpr std::size_t kListCount = number(List::cast) + 1;
  // Wide enough for pictures that are larger than their boxes, and for the corners of a turning view.
  static constexpr double kMargin = 400;

  struct Span {
    double left = -kMargin;
    double right = kViewWidth + kMargin;

    bool touches(const Instance& instance) const {
      return instance.position.x + instance.shape.left < right &&
             instance.position.x + instance.shape.right > left;
    }
  };

  void enrol(Slot slot);
  void find_nearby();

  const Classes* classes_;
  std::vector<Instance> instances_;
  std::size_t removed_ = 0;
  std::array<std::vector<Slot>, kListCount> lists_;

  Span span_;
  std::vector<Slot> nearby_;

  bool grouped_ = false;
  ClassSet nearby_classes_;
  std::array<Slot, kClassLimit> first_of_class_{};
  std::vector<Slot> next_of_class_;
};

}  // namespace rebote
