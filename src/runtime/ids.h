// The numbers by which the runtime knows classes, sprites, sounds and rooms. The catalog names them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace rebote {

enum class ClassId : std::uint16_t {};
enum class SpriteId : std::uint16_t { none = UINT16_MAX };
enum class SoundId : std::uint8_t {};
enum class RoomId : std::uint16_t {};

inline constexpr std::size_t kClassLimit = 1024;
inline constexpr std::size_t kSoundLimit = 32;

template <typename Id>
requires std::is_enum_v<Id>
constexpr std::size_t number(Id id) { return static_cast<std::size_t>(id); }

// The id `count` places after `first`, in a run of consecutive numbers.
template <typename Id>
requires std::is_enum_v<Id>
constexpr Id after(Id first, int count) { return static_cast<Id>(static_cast<int>(first) + count); }

// 24 bits, with blue in the high byte and red in the low one.
using Colour = std::uint32_t;

constexpr Colour from_rgb(std::uint32_t rrggbb) {
  return (rrggbb & 0xff) << 16 | (rrggbb & 0xff00) | (rrggbb >> 16 & 0xff);
}

inline constexpr Colour kWhite = from_rgb(0xffffff);

}  // namespace rebote
