/*
 * Drives a real game for the tests through the same stage, input queue and host calls for every
 * action. Setting up goes straight to the world, while buttons and the pointer only change the
 * queue, and nothing comes of them until a step takes its input from there.
 */
#include "support/playground.h"

#include <stdexcept>

#include "runtime/actor.h"
#include "runtime/frame.h"

namespace rebote {

const Content& shipped_content() {
  // Loaded on the first call and kept until the program ends, so references to it stay good.
  static const Content content = load_content(default_data_folder());
  return content;
}

const Rules& shipped_rules() {
  static const Rules rules = make_rules(shipped_content().resources, {});
  return rules;
}

Playground::Playground(const Rules& rules) : game(rules) { blank(); }

void Playground::blank(const std::vector<Placement>& placements) {
  Stage stage(game.world, game.progress, host());
  enter_room(stage, game.world.room, {.placements = placements});
}

void Playground::put(ClassId id, Point position, Point size) {
  Stage(game.world, game.progress, host()).create({.id = id, .position = position, .size = size});
}

void Playground::step(int steps) {
  for (int i = 0; i < steps; ++i) game.step(input.next_step(), host());
}

void Playground::tap(Button button) {
  // Both changes are queued before any step is taken, and the two steps then take them one by one.
  down(button);
  up(button);
  step(2);
}

void Playground::click(ClassId id) {
  // Throws unless exactly one instance is there. The pointer stays at its centre afterwards.
  const Box box = the(id).box();
  point({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
  tap();
}

std::vector<Instance> Playground::all(const ClassSet& ids) const {
  std::vector<Instance> found;
  for (const Instance& instance : game.world.roster.living()) {
    if (ids.contains(instance.id)) found.push_back(instance);
  }
  return found;
}

Instance& Playground::the(const ClassSet& ids) {
  if (count(ids) != 1) {
    throw std::logic_error(std::to_string(count(ids)) + " instances of " +
                           std::string(name_of(*ids.begin())));
  }
  Roster& roster = game.world.roster;
  // The count above proved that there is a match, so the search needs no end check.
  Slot slot = 0;
  while (!roster[slot].alive || !ids.contains(roster[slot].id)) ++slot;
  return roster[slot];
}

}  // namespace rebote
