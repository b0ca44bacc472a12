/*
 * Works two glows as small state machines in which changing state means swapping class. A trigger
 * moves a glow from the states it lists to its target, and the end of an animation returns a
 * pulsing or bursting glow to rest. The lit state has no such ending, so it lasts until a burst
 * trigger.
 */
#include "themes/glows.h"

#include "catalog/classes.h"
#include "catalog/layers.h"
#include "runtime/handlers.h"

namespace rebote {
namespace {

// A glow's state is its class. The first pulses along the corridor; the second bursts once, or stays lit.
constexpr ClassId kFirstAtRest = O_RESPLANDOR_X1;
constexpr ClassId kFirstPulsing = O_RESPLANDOR_X2;
constexpr ClassId kSecondAtRest = O_RESPLADOR_X2_INICIA;
constexpr ClassId kSecondBursting = O_RESPLAOR_X2_ENTRA;
constexpr ClassId kSecondLit = object427;

struct GlowTrigger {
  ClassId id;
  ClassSet from;
  ClassId to;
};

// The target is not among the `from` states, so a glow already bursting is not swapped again by
// O_RESPLADOR_X2.
constexpr GlowTrigger kGlowTriggers[] = {
    {.id = O_RESPLANDOR, .from = kFirstAtRest, .to = kFirstPulsing},
    {.id = O_RESPLADOR_X2, .from = {kSecondAtRest, kSecondLit}, .to = kSecondBursting},
    {.id = O_RESPLADOR_X3, .from = {kSecondAtRest, kSecondBursting}, .to = kSecondLit},
};

}  // namespace

void define_glows(Classes& classes) {
  for (const GlowTrigger& trigger : kGlowTriggers) {
    // Together the rows cover all five glow classes. The second glow's are defined twice, with the
    // same values.
    classes.define(trigger.from | trigger.to).shape(kViewShape).layer(layer::kGlow);
    classes.define(trigger.id).on_contact(kCommonForms | kBallHoldStates, [&trigger](Actor self) {
      self.stage().swap_all(trigger.from, trigger.to);
      // The trigger is spent on first contact, even if no glow was in a state to change.
      self.destroy();
    });
  }
  classes.define(kFirstPulsing).on(Moment::animation_end, become(kFirstAtRest));
  classes.define(kSecondBursting).on(Moment::animation_end, become(kSecondAtRest));
}

}  // namespace rebote
