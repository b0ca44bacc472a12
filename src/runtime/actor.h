// A handler's handle on an instance. Unlike a pointer, it stays good while other instances are created.
#pragma once

#include "runtime/stage.h"

namespace rebote {

class Actor {
 public:
  static constexpr int kNoLimit = 0;

  Actor(Stage& stage, Slot slot) : stage_(&stage), slot_(slot) {}

  Instance* operator->() const { return &stage_->world.roster[slot_]; }
  Instance& operator*() const { return stage_->world.roster[slot_]; }
  Stage& stage() const { return *stage_; }
  Progress& progress() const { return stage_->progress; }
  const Class& rules() const { return stage_->world.class_of(**this); }

  // The running handler goes on to its end; no further one starts.
  void destroy() const { stage_->world.roster.remove(slot_); }
  // The class swap: it keeps its place and motion, takes the new class's look and shape, and no handler runs.
  void become(ClassId id) const;
  // From the sprite's first frame.
  void show(SpriteId sprite) const;
  void run(Moment moment) const;

  bool is_under(const Pointer& pointer) const;
  // Whether its box, moved by that much, would overlap no solid instance.
  bool is_free(double dx, double dy) const;
  // Pixel by pixel along its motion, up to the last place that touches nothing solid. With no limit and
  // nothing in its way it stays where it is.
  void move_to_contact(int limit) const;
  // Heads straight for the point, and stops on it or before anything solid.
  void step_toward(Point target, double speed) const;

 private:
  Stage* stage_;
  Slot slot_;
};

template <typename Visit>
void Stage::each(const ClassSet& ids, Visit visit) {
  for (Slot slot = 0, end = world.roster.size(); slot < end; ++slot) {
    const Instance& instance = world.roster[slot];
    if (ids.contains(instance.id) && instance.alive) visit(Actor(*this, slot));
  }
}

}  // namespace rebote
