/*
 * Stores a room's instances by slot, with sorted slot lists that spare each phase a walk over the
 * whole room. enrol only adds to these lists, so a listed slot may belong to an instance that has
 * died or changed class. span_ is the horizontal reach of all that is not scenery, and nearby_
 * lists what touches it. Changes to either clear grouped_, which makes nearby_classes rebuild its
 * chains.
 */
#include "runtime/roster.h"

#include <algorithm>
#include <cmath>

namespace rebote {
namespace {

// enrol uses one index for both, and run_phase casts one to the other.
static_assert(number(Roster::List::animation_end) == number(Moment::animation_end));

constexpr std::size_t kGapsWorthClosing = 64;

void insert_sorted(std::vector<Slot>& slots, Slot slot) {
  if (slots.empty() || slots.back() < slot) return slots.push_back(slot);
  // The last slot is not below this one here, so the search always ends on an element.
  const auto place = std::ranges::lower_bound(slots, slot);
  if (*place != slot) slots.insert(place, slot);
}

}  // namespace

Slot Roster::add(const Instance& instance) {
  instances_.push_back(instance);
  enrol(size() - 1);
  return size() - 1;
}

void Roster::remove(Slot slot) {
  // A second removal must not count again, as removed_ is the number of gaps.
  if (!(*this)[slot].alive) return;
  instances_[slot].alive = false;
  ++removed_;
}

void Roster::change_class(Slot slot, ClassId id, const Box& shape) {
  (*this)[slot].id = id;
  (*this)[slot].shape = shape;
  enrol(slot);
}

void Roster::enrol(Slot slot) {
  const Instance& instance = instances_[slot];
  const Class& rules = (*classes_)[instance.id];
  for (std::size_t moment = 0; moment <= number(List::animation_end); ++moment) {
    if (!rules.handlers[moment].empty()) insert_sorted(lists_[moment], slot);
  }
  if (!rules.inputs.empty()) insert_sorted(lists_[number(List::input)], slot);
  if (!rules.scenery) {
    insert_sorted(lists_[number(List::cast)], slot);
    // May widen the span and rebuild nearby_, so it precedes the test against the span below.
    reach(instance.box());
  }
  if (span_.touches(instance)) insert_sorted(nearby_, slot);
  grouped_ = false;
}

void Roster::clear() {
  instances_.clear();
  removed_ = 0;
  for (std::vector<Slot>& slots : lists_) slots.clear();
  span_ = {};
  nearby_.clear();
  grouped_ = false;
}

void Roster::tidy() {
  if (removed_ < kGapsWorthClosing) return;
  // Most of what goes is trail, from the end, so the level before the first gap need not be looked at again.
  const auto first_gap = std::ranges::find(instances_, false, &Instance::alive);
  const auto kept = static_cast<Slot>(first_gap - instances_.begin());
  instances_.erase(std::remove_if(first_gap, instances_.end(), [](const Instance& i) { return !i.alive; }),
                   instances_.end());
  removed_ = 0;

  const auto forget_moved = [kept](std::vector<Slot>& slots) {
    // With slots 0 and 1 alive, 2 dead and 3 alive, kept is 2: entries from 2 on are cut, and the
    // instance that moved from 3 to 2 is enrolled again.
    slots.erase(std::ranges::lower_bound(slots, kept), slots.end());
  };
  std::ranges::for_each(lists_, forget_moved);
  forget_moved(nearby_);
  for (Slot slot = kept; slot < size(); ++slot) enrol(slot);
  grouped_ = false;
}

void Roster::move_all() {
  Span span;
  for (Slot slot : list(List::cast)) {
    const Instance& member = instances_[slot];
    if (!member.alive) continue;
    const Box box = member.box();
    // Widened by the speed on both sides, to cover the box before and after the move: 100 to 140
    // at speed -10 gives 90 to 150.
    span.left = std::min(span.left, box.left - std::abs(member.speed.x));
    span.right = std::max(span.right, box.right + std::abs(member.speed.x));
  }

  // The one pass over the whole level that a step makes.
  nearby_.clear();
  Slot slot = 0;
  for (Instance& instance : instances_) {
    instance.previous = instance.position;
    // Gravity acts before the move, so a fall from rest with gravity 0.5 covers 0.5 in its first
    // step.
    instance.speed.y += instance.gravity;
    instance.position.x += instance.speed.x;
    instance.position.y += instance.speed.y;
    if (span.touches(instance) && instance.alive) [[unlikely]] {
      // Slots arrive in rising order, which keeps the list sorted for insert_sorted.
      nearby_.push_back(Slot{slot});
    }
    ++slot;
  }
  span_ = span;
  grouped_ = false;
}

void Roster::reach(const Box& box) {
  if (box.left >= span_.left && box.right <= span_.right) return;
  span_ = {std::min(span_.left, box.left), std::max(span_.right, box.right)};
  find_nearby();
}

void Roster::find_nearby() {
  nearby_.clear();
  for (Slot slot = 0; slot < size(); ++slot) {
    if (span_.touches(instances_[slot])) nearby_.push_back(slot);
  }
  grouped_ = false;
}

const ClassSet& Roster::nearby_classes() {
  if (grouped_) return nearby_classes_;
  nearby_classes_ = {};
  next_of_class_.resize(size());
  // Backward, so that each class's chain runs in slot order.
  for (Slot slot : nearby_ | std::views::reverse) {
    const ClassId id = instances_[slot].id;
    if (!classes_->touching().contains(id)) continue;
    // With slots 3 and 7 in one class, 7 comes first and ends the chain, then 3 links to 7 and
    // becomes its head.
    next_of_class_[slot] = nearby_classes_.contains(id) ? first_nearby(id) : kNoSlot;
    first_of_class_[number(id)] = slot;
    nearby_classes_.insert(id);
  }
  grouped_ = true;
  return nearby_classes_;
}

// Compares what living() yields, in order; lists, span and removal count play no part.
bool operator==(const Roster& a, const Roster& b) { return std::ranges::equal(a.living(), b.living()); }

}  // namespace rebote
