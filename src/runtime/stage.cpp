/*
 * Carries out what handlers ask of the stage. Creating an instance acts on the world at once,
 * while room changes and saves are only noted in `requests`.
 */
#include "runtime/stage.h"

#include <algorithm>

#include "runtime/actor.h"

namespace rebote {
namespace {

// A size of 0 keeps the class's edges on that axis. Otherwise the box is resized about its middle:
// -10 to 30 with size 20 becomes 0 to 20.
Box shape_as_placed(Box shape, const Placement& placement) {
  const auto resize = [](double& low, double& high, double size) {
    if (size == 0) return;
    const double middle = (low + high) / 2;
    low = middle - size / 2;
    high = middle + size / 2;
  };
  resize(shape.left, shape.right, placement.size.x);
  resize(shape.top, shape.bottom, placement.size.y);
  return placement.flipped ? shape.upside_down() : shape;
}

}  // namespace

Actor Stage::create(const Placement& placement) {
  const Rules& rules = *world.rules;
  const Slot slot = world.roster.add({
      .position = placement.position,
      .previous = placement.position,
      .shape = shape_as_placed(rules.classes[placement.id].shape, placement),
      .id = placement.id,
      .sprite = placement.sprite.value_or(rules.resources.looks[number(placement.id)].sprite),
      .caption = placement.caption,
      .flipped = placement.flipped,
      .blend = placement.blend,
      .animation_start = world.clock,
  });
  const Actor actor(*this, slot);
  actor.run(Moment::create);
  // Creation handlers may move the instance; without this, that shift would remain as a difference
  // from `previous`.
  actor->previous = actor->position;
  return actor;
}

Actor Stage::create(ClassId id, Point position) { return create({.id = id, .position = position}); }

void Stage::swap_all(const ClassSet& ids, ClassId into) {
  each(ids, [into](Actor actor) { actor.become(into); });
}

void Stage::destroy_all(const ClassSet& ids) {
  each(ids, [](Actor actor) { actor.destroy(); });
}

void Stage::go_on(int rooms) {
  const RoomId room = after(world.room, rooms);
  // With 5 rooms, one on from room 3 gives 4, which is requested; two on gives 5, which is
  // ignored.
  if (number(room) < world.rules->resources.rooms.size()) go_to(room);
}

void Stage::save(std::string_view name) {
  // A name asked for twice in a step is listed once.
  if (std::ranges::find(requests.saves, name) == requests.saves.end()) requests.saves.push_back(name);
}

}  // namespace rebote
