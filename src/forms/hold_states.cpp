#include "forms/families.h"
#include "forms/mechanics.h"
#include "runtime/handlers.h"

namespace rebote {
namespace {

// A red orb that carries the player until the input is let go.
struct HoldState {
  ClassId id;
  ClassId released;
  Box size;
  Skins skins;
  Trail trail;
  ClassSet loosened_by;  // hazards that end the hold, and leave the killing to the released form
};

constexpr ClassSet kLooseningHazards = {O_ENEMIGO_05, O_ENEMIGO_09, O_ENEMIGO_10};

constexpr HoldState kHolds[] = {
    {O_NEGRO_BALL, O_BALL, kNormalSize, kBallSkins, {O_ESTELA_HOLD}},
    {O_NEGRO_ANTIBALL, O_ANTIBALL, kNormalSize, kBallSkins, {O_ESTELA_HOLD}},
    {O_NEGRO_BALL_GRAVITY, O_BALL_GRAVITY, kNormalSize, {}, {O_ESTELA_BALL_GRAVITY}},
    {O_NEGRO_ANTIBALL_GRAVITY, O_ANTIBALL_GRAVITY, kNormalSize, {}, {O_ESTELA_BALL_GRAVITY}},
    {O_NEGRO_MINI_BALL, O_MINI_BALL, kMiniSize, kMiniBallSkins, kNoTrail},
    {O_NEGRO_MINI_ANTIBALL, O_MINI_ANTIBALL, kMiniSize, kMiniBallSkins, kNoTrail, kLooseningHazards},
};

}  // namespace

void define_hold_states(Classes& classes) {
  for (const HoldState& state : kHolds) {
    define_player(classes, state.id, state.size, state.skins, state.trail)
        // It was an orb, and would scroll away with the level.
        .on(Moment::begin_step, stand_still)
        .on(release(Button::left), become(state.released))
        .on(release(Button::up), become(state.released))
        .on_contact(state.loosened_by, become(state.released))
        .on_contact(kFiercestHazards - state.loosened_by, die_with(kVioletFirework));
  }
  classes.define(kBallHoldStates).on(hold(Button::left), move(kLeft, 2));
}

}  // namespace rebote
