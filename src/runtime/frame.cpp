/*
 * Runs a room step by step. Handlers act on the stage and leave their wishes in stage.requests,
 * which grant_requests takes up when the step is over. Granting a restart or a room runs that
 * room's opening handlers and then grants what these asked for in turn.
 */
#include "runtime/frame.h"

#include <utility>

#include "runtime/actor.h"
#include "runtime/contacts.h"
#include "runtime/input_delivery.h"

namespace rebote {
namespace {

void announce(Stage& stage, Moment moment) {
  // The end is fixed beforehand, so instances appended by these handlers are not visited.
  for (Slot slot = 0, end = stage.world.roster.size(); slot < end; ++slot) Actor(stage, slot).run(moment);
}

// Visits those on the list as it stands now; handlers may add to it meanwhile.
template <typename Visit>
void each_listed(Stage& stage, Roster::List list, Visit visit) {
  // A copy, because a handler that creates an instance can insert into the list during the loop.
  const std::vector<Slot> slots = stage.world.roster.list(list);
  for (Slot slot : slots) {
    const Actor actor(stage, slot);
    if (actor->alive) visit(actor);
  }
}

void run_phase(Stage& stage, Moment moment) {
  // The cast relies on lists and moments sharing their numbers. Roster::enrol fills such lists
  // only up to animation_end, so later moments go through announce.
  each_listed(stage, static_cast<Roster::List>(moment), [moment](Actor actor) { actor.run(moment); });
}

void end_animations(Stage& stage) {
  const World& world = stage.world;
  each_listed(stage, Roster::List::animation_end, [&](Actor actor) {
    // A slot stays listed after its instance changes class, so the present class may have no such
    // handler.
    if (actor.rules().at(Moment::animation_end).empty()) return;
    // A pass of 10 steps begun at clock 5 ends at clock 15.
    if (world.clock - actor->animation_start < world.rules->resources.pass_length(actor->sprite)) return;
    // Set before the handlers run, so that a start they choose themselves is not overwritten.
    actor->animation_start = world.clock;
    actor.run(Moment::animation_end);
  });
}

void furnish(Stage& stage, RoomId id, const Room& room) {
  World& world = stage.world;
  world.room = id;
  world.clock = 0;
  world.background = {room.background, room.background};
  world.view_angle = {};
  world.effects.clear();
  world.roster.clear();
  for (const Placement& placement : room.placements) stage.create(placement);
}

}  // namespace

void start_game(Stage& stage) {
  stage.stop(SoundSet::range(SoundId{0}, SoundId{kSoundLimit - 1}));
  furnish(stage, RoomId{0}, stage.world.rules->resources.rooms.front());
  announce(stage, Moment::game_start);
  announce(stage, Moment::room_start);
  grant_requests(stage);
}

void enter_room(Stage& stage, RoomId id, const Room& room) {
  furnish(stage, id, room);
  announce(stage, Moment::room_start);
  grant_requests(stage);
}

void run_step(Stage& stage) {
  World& world = stage.world;
  if (world.ended) return;
  ++world.clock;

  run_phase(stage, Moment::begin_step);
  deliver_input(stage);
  run_phase(stage, Moment::step);
  // Contacts are searched among the nearby instances that this move collects, so it must come
  // first.
  world.roster.move_all();
  run_contacts(stage);
  run_phase(stage, Moment::end_step);
  end_animations(stage);

  world.sounds.advance(world.rules->resources);
  std::erase_if(world.effects, [&](const Effect& e) { return world.clock - e.born > Effect::kLifetime; });
  // Tidying renumbers slots, so it waits until no phase of the step still holds any.
  world.roster.tidy();
  grant_requests(stage);
}

void grant_requests(Stage& stage) {
  // Emptied before anything is granted, so requests made by a new room's handlers are kept apart
  // and none is granted twice.
  const Requests requests = std::exchange(stage.requests, {});
  World& world = stage.world;
  // Saving comes first, also in an ended world, so the snapshot shows the state before any
  // restart, load or change of room.
  for (std::string_view name : requests.saves) stage.host.storage.save(name, world, stage.progress);
  if (world.ended) return;
  if (requests.restart_game) return start_game(stage);

  // The load comes first, so that a room entered in the same step starts with the loaded progress.
  if (requests.load) stage.host.storage.load(*requests.load, world, stage.progress);
  if (requests.room) enter_room(stage, *requests.room, world.rules->resources.rooms[number(*requests.room)]);
}

}  // namespace rebote
