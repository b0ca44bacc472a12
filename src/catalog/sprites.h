// The sprites that the code names, as constants.
#pragma once

#include "runtime/ids.h"

namespace rebote {

enum class SpriteOrder {
#define SPRITE(name) name,
#include "catalog/sprites.def"
#undef SPRITE
  count
};

#define SPRITE(name) inline constexpr auto name = static_cast<SpriteId>(SpriteOrder::name);
#include "catalog/sprites.def"
#undef SPRITE

inline constexpr std::size_t kNamedSpriteCount = number(SpriteOrder::count);

inline constexpr int kBackgroundCount = 11;

}  // namespace rebote
