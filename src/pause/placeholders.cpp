#include "pause/placeholders.h"

#include "catalog/classes.h"
#include "catalog/layers.h"
#include "runtime/handlers.h"
#include "state/skins.h"

namespace rebote {
namespace {

struct Placeholder {
  ClassId id;
  ClassId form;
  Skins skins{};
  // A state that lasts only while the button is down. It comes back as the form that letting go gives.
  ClassSet held_state{};
};

// Rows that leave out skins or a held state get empty ones: O_PAUSE_UFO captures O_UFO alone, and
// O_PAUSE_TELEP has no skins to wear.
constexpr Placeholder kPlaceholders[] = {
    {O_PAUSE_BALL, O_BALL, kBallSkins, O_NEGRO_BALL},
    {O_PAUSE_ANTIBALL, O_ANTIBALL, kAntiBallSkins, O_NEGRO_ANTIBALL},
    {O_PAUSE_MINI_BALL, O_MINI_BALL, kMiniBallSkins, O_NEGRO_MINI_BALL},
    {O_PAUSE_MINI_ANTIBALL, O_MINI_ANTIBALL, kMiniAntiBallSkins, O_NEGRO_MINI_ANTIBALL},
    {O_PAUSE_UFO, O_UFO, kUfoSkins},
    {O_PAUSE_ANTIUFO, O_ANTIUFO, kAntiUfoSkins},
    {O_PAUSE_MINI_UFO, O_MINI_UFO, kMiniUfoSkins},
    {O_PAUSE_MINI_ANTIUFO, O_MINI_ANTIUFO, kMiniAntiUfoSkins},
    {O_PAUSE_BALL_GRAVITY, O_BALL_GRAVITY, kGravityBallSkins, O_NEGRO_BALL_GRAVITY},
    {O_PAUSE_ANTIBALL_GRAVITY, O_ANTIBALL_GRAVITY, kAntiGravityBallSkins, O_NEGRO_ANTIBALL_GRAVITY},
    {O_PAUSE_MINI_BALL_GRAVITY, O_MINI_BALL_GRAVIT, kMiniGravityBallSkins},
    {O_PAUSE_MINI_ANTIBALL_GRAVITY, O_MINI_ANTIBALL_GRAVITY, kMiniAntiGravityBallSkins},
    {O_PAUSE_ROBOT, O_ROBOT, kRobotSkins, O_ROBOT_VUELA},
    {O_PAUSE_ANTIROBOT, O_ANTIROBOT, kAntiRobotSkins, O_ANTIROBOT_VUELA},
    {O_PAUSE_NAVE, O_NAVE, kShipSkins},
    {O_PAUSE_ANTINAVE, O_ANTINAVE, kAntiShipSkins},
    {O_PAUSE_TELEP, TELEP},
    {O_PAUSE_WAVE, O_WAVE},
    {O_PAUSE_ANTIWAVE, O_ANTIWAVE},
    {O_PAUSE_MINI_WAVE, O_MINI_WAVE},
    {O_PAUSE_MINI_ANTIWAVE, O_MINI_ANTIWAVE},
    {O_PAUSE_ARA_A, O_ARA_A},
    {O_PAUSE_ANTIARA_A, O_ANTIARA_A},
    {O_PAUSE_STAR, O_STAR, kBallSkins},
    {O_PAUSE_EYES, O_EYES},
};

constexpr ClassSet captured_classes() {
  ClassSet all;
  for (const Placeholder& placeholder : kPlaceholders) all = all | placeholder.form | placeholder.held_state;
  return all;
}
// Equality works both ways: a playable form or hold state without a row stops the build, and so
// does a row for an inert form.
static_assert(captured_classes() == ((kForms - kInertForms) | kHoldStates),
              "a form without a placeholder would play on, and could die, under the pause menu");

}  // namespace

void capture_forms(Stage& stage) {
  for (const Placeholder& placeholder : kPlaceholders) {
    // O_ROBOT and O_ROBOT_VUELA both leave O_PAUSE_ROBOT behind, which restore_forms later turns
    // into O_ROBOT, whichever of the two it came from. The position is read before the form is
    // destroyed.
    stage.each(placeholder.held_state | placeholder.form, [&](Actor form) {
      stage.create(placeholder.id, form->position);
      form.destroy();
    });
  }
}

void restore_forms(Stage& stage) {
  // Does nothing for a placeholder the room does not hold, so it may be called when no form was
  // captured.
  for (const Placeholder& placeholder : kPlaceholders) stage.swap_all(placeholder.id, placeholder.form);
}

void define_placeholders(Classes& classes) {
  for (const Placeholder& placeholder : kPlaceholders) {
    wear(classes.define(placeholder.id).layer(layer::kPausedForm).on(Moment::step, stand_still),
         placeholder.skins);
  }
}

}  // namespace rebote
