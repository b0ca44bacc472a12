// Which sounds are silent, sounding or paused. It is counted in steps, so it is the same with or without
// a loudspeaker; the audio service only follows it.
#pragma once

#include <array>
#include <initializer_list>

#include "runtime/host.h"
#include "runtime/resources.h"

namespace rebote {

class SoundSet {
 public:
  constexpr SoundSet(std::initializer_list<SoundId> ids) {
    for (SoundId id : ids) bits_ |= 1U << number(id);
  }

  // Both ends are included.
  static constexpr SoundSet range(SoundId first, SoundId last) {
    SoundSet set = {};
    for (SoundId id = first; id <= last; id = after(id, 1)) set = set | SoundSet{id};
    return set;
  }

  constexpr bool contains(SoundId id) const { return (bits_ >> number(id) & 1) != 0; }
  friend constexpr SoundSet operator|(SoundSet a, SoundSet b) {
    a.bits_ |= b.bits_;
    return a;
  }

 private:
  std::uint32_t bits_ = 0;
};

enum class SoundState : std::uint8_t { silent, sounding, paused };

class Sounds {
 public:
  SoundState state(SoundId id) const { return voices_[number(id)].state; }
  // The steps for which it has sounded since it was played.
  int position(SoundId id) const { return voices_[number(id)].position; }

  void play(SoundId id, bool looping, Audio& audio);
  void pause(SoundSet ids, Audio& audio);
  void resume(SoundSet ids, Audio& audio);
  void stop(SoundSet ids, Audio& audio);
  void advance(const Resources& resources);

  bool operator==(const Sounds&) const = default;

 private:
  struct Voice {
    SoundState state = SoundState::silent;
    bool looping = false;
    int position = 0;

    bool operator==(const Voice&) const = default;
  };

  void change(SoundSet ids, SoundState to, Audio& audio, void (Audio::*follow)(SoundId));

  std::array<Voice, kSoundLimit> voices_;
};

}  // namespace rebote
