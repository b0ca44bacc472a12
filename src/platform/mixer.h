// Plays what the game says is sounding, and keeps a level's song level with the level.
#pragma once

#include <array>
#include <mutex>
#include <optional>

#include "content/content.h"
#include "platform/track.h"
#include "runtime/sounds.h"

namespace rebote {

// `mix` may be called on another thread than the rest.
class Mixer : public Audio {
 public:
  // The content must outlive it.
  explicit Mixer(const Content& content) : content_(&content) {}

  void play(SoundId id, bool looping) override;
  void pause(SoundId id) override;
  void resume(SoundId id) override;
  void stop(SoundId id) override;

  // To be called in every frame, `between` two steps. Returns the steps by which the song is ahead of the
  // level, for the pace to make up. A song that is too far off for that is moved.
  double follow(const Sounds& sounds, double between);

  // Fills `out` with what comes next.
  void mix(std::span<Sample> out);

 private:
  struct Voice {
    std::optional<Track> track;
    bool paused = false;
    std::optional<std::int64_t> leash;  // the frame at which a song waits for a level that has stalled
  };

  const Content* content_;
  std::mutex mutex_;
  std::array<Voice, kSoundLimit> voices_;
  std::vector<Sample> scratch_;
};

}  // namespace rebote
