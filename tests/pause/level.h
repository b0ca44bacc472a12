// A level for the pause tests: the furniture that the shipped rooms have, and a floor that shows the speed.
#pragma once

#include "scroll/scroll.h"
#include "support/playground.h"

namespace rebote {

inline constexpr ClassSet kPlaceholders = ClassSet::range(O_PAUSE_BALL, O_PAUSE_EYES);
inline constexpr ClassSet kResumeButtons = ClassSet::range(CONTINUA_NIVEL_01, CONTINUA_VELOCIDAD_X4);
inline constexpr ClassSet kShownMenu = {PAUSA_NEGRO_2, RETRY_2, ATRAS_2};
inline constexpr ClassSet kWaitingMenu = {PAUSA_NEGRO, RETRY_1, ATRAS_1};

// What the template `pause_furniture` places for that music object.
std::vector<Placement> pause_furniture(ClassId music);

class Level : public Playground {
 public:
  static constexpr double kFloorTop = 420;

  explicit Level(ClassId music = SOUND_02_V1, const SpeedStep& speed = kStartingStep,
                 const Rules& rules = shipped_rules());

  double scroll_speed() { return -the(O_PISO_01).speed.x; }
  testing::AssertionResult is_paused();
  testing::AssertionResult runs_at(const SpeedStep& speed);
};

}  // namespace rebote
