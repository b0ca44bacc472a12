/*
 * Keeps one voice for each sound and adds the sounding ones together for the audio device, with
 * one mutex between the game's calls and the mixing. A level's song is also tied to the level:
 * follow moves its leash on from frame to frame, and mix reads no further than that, so the song
 * waits when the level stalls.
 */
#include "platform/mixer.h"

#include <SDL_audio.h>
#include <SDL_log.h>

#include <algorithm>
#include <cmath>

#include "catalog/sounds.h"

namespace rebote {
namespace {

constexpr std::int64_t kFramesPerStep = kFramesPerSecond / kStepsPerSecond;

// In steps. The first is more than any unevenness in how a device asks for sound; the second is more than
// that and the slowest frame together.
constexpr double kFarOff = 2.5;
constexpr int kLeash = 7;

}  // namespace

void Mixer::play(SoundId id, bool looping) {
  Voice voice;
  try {
    voice.track.emplace(content_->sound_file(id), looping);
  } catch (const std::runtime_error& error) {
    // The game is still worth playing without it.
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", error.what());
  }
  if (kLevelSongs.contains(id) && !looping) voice.leash = kLeash * kFramesPerStep;

  // The file was opened before the lock, and the old voice, swapped into `voice`, is destroyed
  // after its release, so neither holds up the mixing.
  const std::scoped_lock lock(mutex_);
  std::swap(voices_[number(id)], voice);
}

void Mixer::pause(SoundId id) {
  const std::scoped_lock lock(mutex_);
  voices_[number(id)].paused = true;
}

void Mixer::resume(SoundId id) {
  const std::scoped_lock lock(mutex_);
  voices_[number(id)].paused = false;
}

void Mixer::stop(SoundId id) {
  const std::scoped_lock lock(mutex_);
  voices_[number(id)] = {};
}

double Mixer::follow(const Sounds& sounds, double between) {
  const std::scoped_lock lock(mutex_);
  double lead = 0;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    const auto id = static_cast<SoundId>(i);
    Voice& voice = voices_[i];
    if (!voice.track || !voice.leash || sounds.state(id) != SoundState::sounding) continue;

    const std::int64_t level = std::llround((sounds.position(id) + between) * kFramesPerStep);
    voice.leash = level + kLeash * kFramesPerStep;
    lead = static_cast<double>(voice.track->position() - level) / kFramesPerStep;
    // A song 2 steps ahead is left to the pace; one 3 steps ahead is moved back.
    if (std::abs(lead) > kFarOff) {
      voice.track->seek(level);
      lead = 0;
    }
  }
  return lead;
}

void Mixer::mix(std::span<Sample> out) {
  // The voices are added to what is there, so it must start as silence.
  std::ranges::fill(out, 0);
  const std::scoped_lock lock(mutex_);
  for (Voice& voice : voices_) {
    if (!voice.track || voice.paused) continue;
    std::int64_t wanted = std::ssize(out);
    if (voice.leash) {
      // A song already past its leash gets 0 rather than a negative count, and stays silent.
      wanted = std::clamp<std::int64_t>((*voice.leash - voice.track->position()) * kChannels, 0, wanted);
    }
    scratch_.resize(wanted);
    const std::span<const Sample> sound = voice.track->read(scratch_);
    SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out.data()), reinterpret_cast<const Uint8*>(sound.data()),
                       AUDIO_S16SYS, sound.size_bytes(), SDL_MIX_MAXVOLUME);
  }
}

}  // namespace rebote
