/*
 * Keeps each sound's state by counted steps and has the audio service follow. Pause, resume and
 * stop share `change`, while `advance` ends finished voices without calling the service.
 */
#include "runtime/sounds.h"

namespace rebote {

void Sounds::play(SoundId id, bool looping, Audio& audio) {
  // A fresh voice puts the position back to 0, so replaying a sound restarts its count.
  voices_[number(id)] = {.state = SoundState::sounding, .looping = looping};
  audio.play(id, looping);
}

void Sounds::pause(SoundSet ids, Audio& audio) { change(ids, SoundState::paused, audio, &Audio::pause); }

void Sounds::resume(SoundSet ids, Audio& audio) { change(ids, SoundState::sounding, audio, &Audio::resume); }

void Sounds::stop(SoundSet ids, Audio& audio) { change(ids, SoundState::silent, audio, &Audio::stop); }

void Sounds::change(SoundSet ids, SoundState to, Audio& audio, void (Audio::*follow)(SoundId)) {
  for (std::size_t i = 0; i < kSoundLimit; ++i) {
    const auto id = static_cast<SoundId>(i);
    Voice& voice = voices_[i];
    // Only playing it brings a silent sound back.
    if (!ids.contains(id) || voice.state == SoundState::silent || voice.state == to) continue;
    voice.state = to;
    (audio.*follow)(id);
  }
}

void Sounds::advance(const Resources& resources) {
  for (std::size_t i = 0; i < kSoundLimit; ++i) {
    Voice& voice = voices_[i];
    if (voice.state != SoundState::sounding) continue;
    // For a sound of 3 steps, the third call resets the voice to silent; a looping one counts on.
    if (++voice.position >= resources.sound_steps[i] && !voice.looping) voice = {};
  }
}

}  // namespace rebote
