// What is drawn in front of what. Within a layer, later instances cover earlier ones.
#pragma once

namespace rebote::layer {

enum : int {
  kGlow = -9,
  kBackWall,
  kDecoration,
  kParticle,
  kPortal,
  kTrail,
  kHazard,
  kFloor,
  kSign,
  kPiece = 0,  // also that of every class which names none
  kForm,
  kOverlay,
  kHud,
  kPauseScreen,
  kPausedForm,  // in front of the veil, so that the player sees where the level will go on from
  kPauseButton,
};

}  // namespace rebote::layer
