// What a handler can reach and do beyond its own instance. A stage lasts for one step.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/host.h"
#include "runtime/input.h"
#include "runtime/world.h"

namespace rebote {

// What handlers have asked for. It happens once the step's handlers have all run.
struct Requests {
  std::optional<RoomId> room;
  bool restart_game = false;
  std::vector<std::string_view> saves;
  std::optional<std::string_view> load;
};

class Stage {
 public:
  Stage(World& game_world, Progress& game_progress, const Host& game_host, const Input& step_input = {})
      : world(game_world), progress(game_progress), host(game_host), input(step_input) {}

  World& world;
  Progress& progress;
  const Host host;
  const Input input;
  Requests requests;

  // The new instance's creation handlers have run when these return.
  Actor create(const Placement& placement);
  Actor create(ClassId id, Point position);

  // Calls `visit` with each instance that the classes have now.
  template <typename Visit>
  void each(const ClassSet& ids, Visit visit);
  void swap_all(const ClassSet& ids, ClassId into);
  void destroy_all(const ClassSet& ids);

  void go_to(RoomId room) { requests.room = room; }
  void restart_room() { go_to(world.room); }
  // Along the room order; past either end nothing happens.
  void go_on(int rooms);
  void restart_game() { requests.restart_game = true; }
  void end_game() { world.ended = true; }

  // The names must outlive the step.
  void save(std::string_view name);
  void load(std::string_view name) { requests.load = name; }

  void play(SoundId id) { world.sounds.play(id, false, host.audio); }
  void loop(SoundId id) { world.sounds.play(id, true, host.audio); }
  void pause(SoundSet ids) { world.sounds.pause(ids, host.audio); }
  void resume(SoundSet ids) { world.sounds.resume(ids, host.audio); }
  void stop(SoundSet ids) { world.sounds.stop(ids, host.audio); }

  void set_background(int background) { world.background.set(background, world.clock); }
  void set_view_angle(double degrees) { world.view_angle.set(degrees, world.clock); }
  void show_effect(Effect::Kind kind, Effect::Size size, Colour colour, Point position) {
    world.effects.push_back({kind, size, colour, position, world.clock});
  }
};

}  // namespace rebote
