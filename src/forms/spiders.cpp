/*
 * Defines two spiders that turn into each other. A press while standing, or contact with
 * O_SALTO_GRAVEDAD at any time, swaps the class through change_form, which may also nudge the form
 * clear of what it would overlap. The twin then falls the other way under its own row of the
 * table.
 */
#include "forms/families.h"
#include "forms/mechanics.h"
#include "forms/springs.h"
#include "runtime/handlers.h"

namespace rebote {
namespace {

struct Spider {
  ClassId id;
  ClassId twin;
  Box shape;
  double gravity;
  double normal_pad;
  Trail trail;
  int landing;
  ClassSet floors;
};

// Longer toward the feet. A spider that flips on a floor is then two pixels clear of it, so that its upward
// gravity acts at once.
constexpr Box kSpiderShape = {-18, -16, 18, 18};

constexpr Spider kSpiderTwins[] = {
    {O_ARA_A, O_ANTIARA_A, kSpiderShape, 25, -75, {O_ESTELA_ARANA}, 40, kFloorsAndBlock},
    {O_ANTIARA_A, O_ARA_A, kSpiderShape.upside_down(), -25, 40, {O_ESTELA_ANTIARANA}, kShortLanding, kFloors},
};

Handler puff_smoke(double dy) {
  return [dy](Actor self) {
    const Point at = {self->position.x, self->position.y + dy};
    self.stage().show_effect(Effect::Kind::smoke, Effect::Size::medium, from_rgb(0x400000), at);
    self.stage().show_effect(Effect::Kind::smoke, Effect::Size::small, from_rgb(0xff0000), at);
  };
}

}  // namespace

void define_spiders(Classes& classes) {
  for (const Spider& spider : kSpiderTwins) {
    // With gravity 25 this is -1, so 20 * up gives -20, against the pull, and -40 * up gives 40,
    // along it.
    const double up = up_against(spider.gravity);
    const Handler flip = [twin = spider.twin](Actor self) { change_form(self, twin); };
    Definition form = define_form(classes, spider.id, spider.shape, {}, spider.trail);
    // Smoke comes before the flip, which may move the spider. O_C_PISO_02 is taken out of the
    // floors because it has a landing of its own, without the row's limit on the distance.
    form.on(Moment::step, fall_with(spider.gravity))
        .on(press(Button::left), when_standing(spider.gravity, in_turn(puff_smoke(48 * up), flip)))
        .on_contact(O_SALTO_GRAVEDAD, flip)
        .on_contact(spider.floors - O_C_PISO_02, land_within(spider.landing))
        .on_contact(O_C_PISO_02, land_within(Actor::kNoLimit))
        .on_contact(kHazards, die_with(kVioletFirework));
    answer_springs(form, {{O_SALTO_NORMAL, spider.normal_pad},
                          {O_SALTO_CORTO, 20 * up},
                          {O_SALTO_LARGO, 50 * up},
                          {O_SALTO_OBLIGATORIO_ARRIBA, 40 * up},
                          {O_SALTO_OBLIGATORIO_ABAJO, -40 * up}});
  }
}

}  // namespace rebote
