#include "drive/report.h"

#include "catalog/names.h"
#include "catalog/rooms.h"
#include "catalog/sounds.h"

namespace rebote {
namespace {

using Json = nlohmann::ordered_json;

std::vector<std::string_view> sounds_that_are(SoundState state, const Sounds& sounds) {
  std::vector<std::string_view> names;
  for (std::size_t i = 0; i < kSoundCount; ++i) {
    const auto id = static_cast<SoundId>(i);
    if (sounds.state(id) == state) names.push_back(name_of(id));
  }
  return names;
}

}  // namespace

Json report_instance(const Instance& instance, const Resources& resources) {
  const Box box = instance.box();
  return {
      {"class", name_of(instance.id)},
      {"number", number(instance.id)},
      {"x", instance.position.x},
      {"y", instance.position.y},
      {"hspeed", instance.speed.x},
      {"vspeed", instance.speed.y},
      {"gravity", instance.gravity},
      {"sprite", instance.sprite == SpriteId::none ? "" : resources.sprites[number(instance.sprite)].name},
      {"blend", instance.blend},
      {"box", {box.left, box.top, box.right, box.bottom}},
  };
}

Json report_state(const Game& game) {
  const auto& [world, progress] = game;
  return {
      {"room", number(world.room) < kRoomCount ? name_of(world.room) : "blank"},
      {"ended", world.ended},
      {"coin", progress.coin},
      {"pacman", progress.pacman},
      {"deaths", progress.deaths},
      {"lvl", std::vector<int>(progress.lvl.begin(), progress.lvl.end())},
      {"player", progress.player},
      {"background", world.background.value},
      {"view_angle", world.view_angle.value},
      {"playing", sounds_that_are(SoundState::sounding, world.sounds)},
      {"paused", sounds_that_are(SoundState::paused, world.sounds)},
  };
}

}  // namespace rebote
