// The level's motion past the player, and the portals that change its speed.
#pragma once

#include <array>

#include "catalog/classes.h"
#include "catalog/measures.h"
#include "runtime/classes.h"
#include "runtime/stage.h"

namespace rebote {

// The speed step is stored nowhere but in the class of the level's marker, or of its resume button.
struct SpeedStep {
  double speed;
  ClassId portal;
  ClassId marker;
  ClassId resume_button;
};

inline constexpr std::array<SpeedStep, 5> kSpeedSteps = {{
    {11, O_VELOCIDAD_XMITAD, CONTINUA_0, CONTINUA_VELOCIDAD_X0},
    {kStartingSpeed, O_VELOCIDAD_X1, CONTINUA_1, CONTINUA_VELOCIDAD_X1},
    {23, O_VELOCIDAD_X2, CONTINUA_2, CONTINUA_VELOCIDAD_X2},
    {31, O_VELOCIDAD_X3, CONTINUA_3, CONTINUA_VELOCIDAD_X3},
    {41, O_VELOCIDAD_X4, CONTINUA_4, CONTINUA_VELOCIDAD_X4},
}};
inline constexpr const SpeedStep& kStartingStep = kSpeedSteps[1];
inline constexpr ClassSet kSpeedMarkers = ClassSet::range(CONTINUA_0, CONTINUA_4);

// Sends the whole scroll set straight left, whatever each piece was doing.
void set_scroll_speed(Stage& stage, double speed);

void define_scroll(Classes& classes);

}  // namespace rebote
