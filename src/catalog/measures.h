// The measures on which the rules and the layout of a level must agree.
#pragma once

namespace rebote {

// In pixels a step, until a speed portal changes it.
inline constexpr double kStartingSpeed = 15;

// How far each marker moves the head of the progress row.
inline constexpr double kProgressStride = 3;

}  // namespace rebote
