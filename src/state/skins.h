// The skin choice: which sprite a form family's chosen look is.
#pragma once

#include "catalog/sprites.h"
#include "runtime/classes.h"

namespace rebote {

struct Skins {
  int slot = 0;  // of the skin choice, from 1; 0 for what has no skins
  SpriteId first_look = SpriteId::none;
};

inline constexpr Skins kBallSkins = {1, S_BALL_01};
inline constexpr Skins kAntiBallSkins = {1, S_ANTIBALL_01};
inline constexpr Skins kMiniBallSkins = {2, S_MINI_BALL_01};
inline constexpr Skins kMiniAntiBallSkins = {2, S_MINI_ANTIBALL_01};
inline constexpr Skins kShipSkins = {3, S_NAVE_01};
inline constexpr Skins kAntiShipSkins = {3, S_ANTINAVE_01};
inline constexpr Skins kUfoSkins = {4, S_UFO_01};
inline constexpr Skins kAntiUfoSkins = {4, S_ANTIUFO_01};
inline constexpr Skins kMiniUfoSkins = {5, S_MINI_UFO_01};
inline constexpr Skins kMiniAntiUfoSkins = {5, S_MINI_ANTIUFO_01};
inline constexpr Skins kGravityBallSkins = {6, S_BALL_GRAVITY_02};
inline constexpr Skins kAntiGravityBallSkins = {6, S_ANTIBALL_GRAVITY_02};
inline constexpr Skins kMiniGravityBallSkins = {7, S_MINI_BALL_GRAVITY_02};
inline constexpr Skins kMiniAntiGravityBallSkins = {7, S_MINI_ANTIBALL_GRAVITY_02};
inline constexpr Skins kRobotSkins = {8, S_ROBOT_01};
inline constexpr Skins kFlyingRobotSkins = {8, S_ROBOT_VUELA_01};
inline constexpr Skins kAntiRobotSkins = {8, S_ANTIROBOT_01};
inline constexpr Skins kFlyingAntiRobotSkins = {8, S_ANTIROBOT_VUELA_01};

// Shows the chosen look from its first frame.
Handler select_skin(Skins skins);

// Selects the look at creation and after each pass of the animation. Such a class has no sprite of its own,
// so after a swap into it the pass ends, and the look is selected, before the next frame is drawn.
void wear(Definition& definition, Skins skins);

}  // namespace rebote
