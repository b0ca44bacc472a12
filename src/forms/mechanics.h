// What the form families have in common: falling, standing, landing, dying and leaving a trail.
#pragma once

#include "catalog/classes.h"
#include "runtime/actor.h"
#include "state/skins.h"

namespace rebote {

// No box is larger than its form's picture, and twins share one, so that a flip never ends inside a floor.
inline constexpr Box kNormalSize = Box::centred(36, 36);
inline constexpr Box kMiniSize = Box::centred(24, 24);

inline constexpr ClassSet kFloorsAndBlock = kFloors | O_SOLID_BLOCK;
// Ships and most waves fly through the cactus.
inline constexpr ClassSet kFlyersHazards = kHazards - O_ENEMIGO_02;
// Comets, beams, teeth and mines: what a held red orb, the eyes and the teleport pair fear, give or take one.
inline constexpr ClassSet kFiercestHazards = ClassSet::range(O_ENEMIGO_05, O_ENEMIGO_10);
// How far most forms close in on a floor in the step in which they meet it.
inline constexpr int kShortLanding = 12;

struct Firework {
  Effect::Size size;
  Colour colour;
};

inline constexpr Firework kVioletFirework = {Effect::Size::large, from_rgb(0x781caa)};
inline constexpr Firework kRedFirework = {Effect::Size::medium, from_rgb(0xff0000)};
inline constexpr Firework kMagentaFirework = {Effect::Size::large, from_rgb(0xff00ff)};

struct Trail {
  ClassId id{};
  double speed = 15;
};

inline constexpr Trail kNoTrail = {.speed = 0};

// Gives the class its box, skins and trail.
Definition define_player(Classes& classes, ClassId id, const Box& shape, Skins skins, Trail trail);
// The same, and the remover takes it away. Only hold states and inert forms are safe from that.
Definition define_form(Classes& classes, ClassId id, const Box& shape, Skins skins, Trail trail);

// Along y, the way in which a form with that gravity jumps: -1, or 1 if it is upside down.
constexpr double up_against(double gravity) { return gravity > 0 ? -1 : 1; }

// A class swap that keeps a form which grows from growing into the floor or ceiling beside it.
void change_form(Actor form, ClassId into);

// No gravity acts while something solid lies just below, even on an upside-down form.
Handler fall_with(double gravity);
// Limits the downward speed only.
Handler fall_no_faster_than(double speed);
// Acts only while something solid lies on the side to which `gravity` pulls.
Handler when_standing(double gravity, const Handler& act);
Handler land_within(int pixels);
Handler die_with(Firework firework);

}  // namespace rebote
