// One thing in a room: plain data, so that a whole room is copied as one block.
#pragma once

#include <cstdint>

#include "runtime/geometry.h"
#include "runtime/ids.h"

namespace rebote {

// Degrees counter-clockwise.
inline constexpr double kRight = 0;
inline constexpr double kUp = 90;
inline constexpr double kLeft = 180;
inline constexpr double kDown = 270;

inline constexpr std::uint16_t kNoCaption = UINT16_MAX;

// Pixels a step along x and y. Exact for the four straight directions.
Point velocity(double direction, double speed);

struct Instance {
  Point position;
  Point previous;  // where the last step found it; frames are drawn between the two
  Point speed;
  double gravity = 0;  // positive pulls down
  Box shape;           // the collision box, around the position

  ClassId id{};
  SpriteId sprite = SpriteId::none;
  std::uint16_t caption = kNoCaption;  // one of its room's
  bool flipped = false;                // hung upside down by its room
  bool alive = true;
  Colour blend = kWhite;
  std::int32_t animation_start = 0;  // the room's clock when the current pass began

  Box box() const { return shape.moved(position.x, position.y); }
  void set_motion(double direction, double pixels_a_step) { speed = velocity(direction, pixels_a_step); }

  bool operator==(const Instance&) const = default;
};

}  // namespace rebote
