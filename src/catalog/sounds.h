// The sounds, and the sets of them that are paused or stopped together.
#pragma once

#include "runtime/sounds.h"

namespace rebote {

enum class SoundOrder {
#define SOUND(name) name,
#include "catalog/sounds.def"
#undef SOUND
  count
};

// The list is read a second time to give each name the type `SoundId`, with its position in the
// list as its number.
#define SOUND(name) inline constexpr auto name = static_cast<SoundId>(SoundOrder::name);
#include "catalog/sounds.def"
#undef SOUND

inline constexpr std::size_t kSoundCount = number(SoundOrder::count);
static_assert(kSoundCount <= kSoundLimit);

// A range goes by number, so the songs must stay together in the list, between these two.
inline constexpr SoundSet kLevelSongs = SoundSet::range(NIVEL_01_LULLABY, EXTRA_05_REVO_STAR_DANCE);

// Unlike the practice set below, this one spares MENU_TIME_LEAPER and stops MENU_PRACTICE.
inline constexpr SoundSet kMenuStopSet = kLevelSongs | SoundSet{MUERTE, MENU_PRACTICE, OMG_SOUNDS};
inline constexpr SoundSet kPracticeStopSet = kLevelSongs | SoundSet{MUERTE, MENU_TIME_LEAPER};
inline constexpr SoundSet kPauseMenuStopSet = kLevelSongs | SoundSet{MENU_PRACTICE};
inline constexpr SoundSet kRoomStartStopSet = {MENU_TIME_LEAPER};
inline constexpr SoundSet kDeathStopSet = kLevelSongs | SoundSet{OMG_SOUNDS};

}  // namespace rebote
