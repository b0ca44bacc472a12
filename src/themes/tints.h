// Tint zones, and the particles and bars that take their colour from them.
#pragma once

#include "catalog/classes.h"
#include "runtime/classes.h"

namespace rebote {

// A zone's colour is stored nowhere but in its class.
inline constexpr ClassId kRedZone = object363;
inline constexpr ClassId kPurpleZone = object370;
inline constexpr ClassId kBlueZone = object371;
inline constexpr ClassId kYellowZone = object372;
inline constexpr ClassId kCyanZone = object373;
inline constexpr ClassId kGreyZone = object374;
inline constexpr ClassSet kTintZones = ClassSet::range(kRedZone, kGreyZone);

inline constexpr ClassSet kParticles = {object350, object385, O_PARTICULA_01};
inline constexpr ClassSet kBars = {BARRA_QUIETA, HOLI_BARRA_XD};

void define_tints(Classes& classes);

}  // namespace rebote
