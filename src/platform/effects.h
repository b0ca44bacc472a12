// Fireworks and smoke. Each picture follows from the effect and its age alone.
#pragma once

#include "platform/gallery.h"
#include "runtime/world.h"

namespace rebote {

class Effects {
 public:
  // The gallery must outlive it.
  Effects(const Content& content, Gallery& gallery);

  void draw(const Effect& effect, double now);

 private:
  // `life` runs from 0 to 1.
  void draw_firework(const Effect& effect, double life, Random dice);
  void draw_smoke(const Effect& effect, double life, Random dice);

  Gallery* gallery_;
  SpriteId spark_;
  SpriteId ring_;
  SpriteId smoke_;
};

}  // namespace rebote
