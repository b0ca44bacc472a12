// Small handlers that classes of every kind use.
#pragma once

#include <string>
#include <string_view>

#include "runtime/actor.h"

namespace rebote {

inline void destroy_self(Actor self) { self.destroy(); }
inline void stand_still(Actor self) { self->speed = {}; }

// The id is captured by value, as the handler outlives this call.
inline Handler become(ClassId id) {
  return [id](Actor self) { self.become(id); };
}

inline Handler show(SpriteId sprite) {
  return [sprite](Actor self) { self.show(sprite); };
}

// The velocity is worked out once, when the handler is made: move(kUp, 5) sets the speed to {0,
// -5}.
inline Handler move(double direction, double speed) {
  return [v = velocity(direction, speed)](Actor self) { self->speed = v; };
}

// Leaves the horizontal speed alone; a negative value rises.
inline Handler set_vertical_speed(double speed) {
  return [speed](Actor self) { self->speed.y = speed; };
}

inline Handler set_blend(Colour colour) {
  return [colour](Actor self) { self->blend = colour; };
}

inline Handler go_to(RoomId room) {
  return [room](Actor self) { self.stage().go_to(room); };
}

// Copies the text, since the view's characters may be gone when the handler runs.
inline Handler tell(std::string_view message) {
  return [text = std::string(message)](Actor self) { self.stage().host.dialogs.tell(text); };
}

// One after the other, as one handler.
template <typename... Handlers>
Handler in_turn(Handlers... handlers) {
  // The comma fold runs them from left to right.
  return [=](Actor self) { (handlers(self), ...); };
}

}  // namespace rebote
