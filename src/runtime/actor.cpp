#include "runtime/actor.h"

#include <algorithm>
#include <cmath>

namespace rebote {
namespace {

// How far a move without a limit looks for something to stop at.
constexpr int kHorizon = 100'000;

double length(Point vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }

bool overlaps_solid(World& world, const Box& box, Slot except) {
  world.roster.reach(box);
  const ClassSet& solids = world.rules->classes.solids();
  return std::ranges::any_of(world.roster.nearby(), [&](Slot slot) {
    const Instance& other = world.roster[slot];
    return solids.contains(other.id) && other.box().overlaps(box) && other.alive && slot != except;
  });
}

}  // namespace

void Actor::become(ClassId id) const {
  if (id == (*this)->id) return;
  World& world = stage_->world;
  // How the room stretched or hung it is kept only between classes of one shape.
  const Box& shape = world.rules->classes[id].shape;
  const bool same_shape = shape == rules().shape;
  if (!same_shape) (*this)->flipped = false;
  world.roster.change_class(slot_, id, same_shape ? (*this)->shape : shape);
  show(world.rules->resources.looks[number(id)].sprite);
}

void Actor::show(SpriteId sprite) const {
  (*this)->sprite = sprite;
  (*this)->animation_start = stage_->world.clock;
}

void Actor::run(Moment moment) const {
  for (const Handler& handler : rules().at(moment)) {
    if ((*this)->alive) handler(*this);
  }
}

bool Actor::is_under(const Pointer& pointer) const {
  return (*this)->box().contains(rules().pinned ? pointer.on_screen : pointer.in_room);
}

bool Actor::is_free(double dx, double dy) const {
  // Summed as the move itself will sum it, so that a place found free is free once it is there.
  const Instance& self = **this;
  return !overlaps_solid(stage_->world, self.shape.moved(self.position.x + dx, self.position.y + dy), slot_);
}

void Actor::move_to_contact(int limit) const {
  Instance& self = **this;
  const double speed = length(self.speed);
  if (speed == 0 || !is_free(0, 0)) return;
  const Point unit = {self.speed.x / speed, self.speed.y / speed};

  const int most = limit == kNoLimit ? kHorizon : limit;
  const Box from = self.box();
  const Box to = from.moved(unit.x * most, unit.y * most);
  const Box swept = {std::min(from.left, to.left), std::min(from.top, to.top), std::max(from.right, to.right),
                     std::max(from.bottom, to.bottom)};
  int pixels = overlaps_solid(stage_->world, swept, slot_) ? 0 : most;
  while (pixels < most && is_free(unit.x * (pixels + 1), unit.y * (pixels + 1))) ++pixels;

  if (limit == kNoLimit && pixels == most) return;
  self.position = {self.position.x + unit.x * pixels, self.position.y + unit.y * pixels};
}

void Actor::step_toward(Point target, double speed) const {
  Instance& self = **this;
  const Point way = {target.x - self.position.x, target.y - self.position.y};
  const double distance = length(way);
  // Given as a speed, so that the move is part of this step's motion and is drawn smoothly.
  const Point stride = distance <= speed ? way : Point{way.x / distance * speed, way.y / distance * speed};
  self.speed = is_free(stride.x, stride.y) ? stride : Point{};
}

}  // namespace rebote
