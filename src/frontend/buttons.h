// What buttons on many screens have in common: pressed looks and gates.
#pragma once

#include <string_view>

#include "catalog/sprites.h"
#include "runtime/classes.h"

namespace rebote {

struct ButtonLook {
  SpriteId normal;
  SpriteId pressed;
  Box shape;
};

inline constexpr Box kArrowShape = Box::centred(72, 96);
inline constexpr ButtonLook kRightArrow = {sprite440, sprite508, kArrowShape};
inline constexpr ButtonLook kLeftArrow = {sprite441, sprite507, kArrowShape};

// When the normal look comes back. Only one that waits for a release can animate in between.
enum class Rebound { every_step, on_release };

// It looks pressed from a press over it until the release, wherever the pointer goes meanwhile.
Definition define_pressable(Classes& classes, ClassId id, const ButtonLook& look, Rebound rebound);

// Goes to the room once the player has that much of something, and refuses until then. Nothing is spent.
Handler gate(int Progress::*amount, int least, RoomId room, std::string_view refusal);

}  // namespace rebote
