#include "themes/particles.h"

#include "catalog/classes.h"
#include "catalog/layers.h"
#include "runtime/handlers.h"
#include "themes/tints.h"

namespace rebote {
namespace {

constexpr ClassId kConfetto = object350;

void take_random_height(Actor self) { self->position.y = self.stage().world.random.below(kViewHeight); }

// Nothing ever turns a particle, so one that is past an edge and not heading back will not be seen again.
bool has_left_for_good(const Instance& particle) {
  const Box box = particle.box();
  return (box.right <= kViewBox.left && particle.speed.x <= 0) ||
         (box.left >= kViewBox.right && particle.speed.x >= 0) ||
         (box.bottom <= kViewBox.top && particle.speed.y <= 0) ||
         (box.top >= kViewBox.bottom && particle.speed.y >= 0);
}

void blow_confetto(Actor spawner) {
  spawner.stage().create(kConfetto, spawner->position)->set_motion(kLeft, 25);
}

// Each cannon sets off all of them, so a salvo grows with the square of their number.
void fire_salvo(Actor self) {
  constexpr int kShots = 2;
  static constexpr Point kMuzzle = {100, 100};
  Stage& stage = self.stage();
  for (int shot = 0; shot < kShots; ++shot) {
    stage.each(O_PARTY_10, [&](Actor cannon) {
      const Point from = {cannon->position.x + kMuzzle.x, cannon->position.y + kMuzzle.y};
      stage.create(kConfetto, from)->set_motion(/*direction=*/20, /*pixels_a_step=*/180);
    });
  }
}

}  // namespace

void define_particles(Classes& classes) {
  classes.define(kParticles).layer(layer::kParticle).on_contact(O_KILL_LINE, destroy_self);
  classes.define(kParticles - kConfetto).on(Moment::animation_end, destroy_self);

  classes.define(O_PARTICULA_01).on(Moment::create, [](Actor self) { self->position.x = kViewWidth; });
  classes.define({kConfetto, O_PARTICULA_01}).on(Moment::create, take_random_height);
  classes.define(kConfetto).on(Moment::end_step, [](Actor self) {
    if (has_left_for_good(*self)) self.destroy();
  });

  // Their sprites have no picture; they only set the pace.
  classes.define(O_PARTY_05).on(Moment::animation_end, blow_confetto);
  classes.define(O_PARTY_10).on(Moment::animation_end, fire_salvo);
}

}  // namespace rebote
