// What the runtime needs of the rooms, art and sounds, as plain data.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/instance.h"

namespace rebote {

inline constexpr int kStepsPerSecond = 30;

enum class Align : std::uint8_t { left, centre, right };

// Words that travel with an instance, through every change of its class.
struct Caption {
  std::string text;
  int size = 22;
  Colour colour = from_rgb(0xfff4dc);
  Point offset;  // of the middle of the text's height, at the side that `align` names
  Align align = Align::centre;
  int wrap = 0;           // the width at which lines break; 0 for only where the text says
  bool outlined = false;  // in ink, for words that pass over anything

  bool operator==(const Caption&) const = default;
};

struct Placement {
  ClassId id{};
  Point position;
  Point size;  // stretches the class's box about its middle; 0 leaves that side as it is
  std::optional<SpriteId> sprite;
  std::uint16_t caption = kNoCaption;
  bool flipped = false;
  Colour blend = kWhite;
};

// Every room is as large as the view. A level's pieces wait beyond its right edge.
struct Room {
  int background = 1;
  std::vector<Placement> placements;
  std::vector<Caption> captions;
};

struct SpriteInfo {
  std::string name;
  int steps = 1;  // of one pass of its animation
};

struct ClassLook {
  SpriteId sprite = SpriteId::none;
  SpriteId backdrop = SpriteId::none;
};

struct Resources {
  std::vector<Room> rooms;  // in the room order; the game starts in the first
  std::vector<SpriteInfo> sprites;
  std::array<ClassLook, kClassLimit> looks;
  std::array<int, kSoundLimit> sound_steps{};

  // Without a sprite there is nothing to wait for: the pass ends in the very step in which it began.
  int pass_length(SpriteId sprite) const {
    return sprite == SpriteId::none ? 0 : sprites[number(sprite)].steps;
  }
};

}  // namespace rebote
