#include "forms/families.h"
#include "forms/mechanics.h"
#include "runtime/handlers.h"

namespace rebote {
namespace {

struct Wave {
  ClassId id;
  ClassId twin;
  Box size;
  double held_speed;  // vertical; without the button it goes as fast the other way
  SpriteId held_look;
  SpriteId released_look;
  Trail trail;
  ClassSet hazards = kFlyersHazards;
};

constexpr Box kWaveSize = Box::centred(20, 20);
constexpr Box kMiniWaveSize = Box::centred(16, 16);

// clang-format off
constexpr Wave kWaves[] = {
    {O_WAVE, O_ANTIWAVE, kWaveSize, -13,
     S_WAVE_ARRIBA_01, S_WAVE_ABAJO_01, {O_ESTELA_WAVE, 20}},
    {O_ANTIWAVE, O_WAVE, kWaveSize, 10,
     S_ANTIWAVE_ABAJO_01, S_ANTIWAVE_ARRIBA_01, {O_ESTELA_ANTIWAVE, 20}, kHazards},
    {O_MINI_WAVE, O_MINI_ANTIWAVE, kMiniWaveSize, -27,
     S_MINI_WAVE_ARRIBA_01, S_MINI_WAVE_ABAJO_01, {O_ESTELA_WAVE, 30}},
    {O_MINI_ANTIWAVE, O_MINI_WAVE, kMiniWaveSize, 27,
     S_MINI_ANTIWAVE_ABAJO_01, S_MINI_ANTIWAVE_ARRIBA_01, {O_ESTELA_ANTIWAVE, 30}},
};
// clang-format on

// Also ends the leftward motion that a wave has from the portal it once was.
Handler go_straight(double vertical_speed) {
  return [vertical_speed](Actor self) { self->speed = {0, vertical_speed}; };
}

}  // namespace

void define_waves(Classes& classes) {
  for (const Wave& wave : kWaves) {
    const auto take_twin_along = [twin = wave.twin](Actor self) { self.stage().destroy_all(twin); };
    define_form(classes, wave.id, wave.size, {}, wave.trail)
        // The default for the next step, which a held button replaces before the move.
        .on(Moment::end_step, go_straight(-wave.held_speed))
        .on(hold(Button::left), in_turn(go_straight(wave.held_speed), show(wave.held_look)))
        .on(release(Button::left), show(wave.released_look))
        .on_contact(kFloors | wave.hazards, in_turn(die_with(kVioletFirework), take_twin_along));
    classes.define(wave.trail.id).ribbon_of(wave.id);
  }
}

}  // namespace rebote
