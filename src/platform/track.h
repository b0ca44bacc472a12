// A sound file, decoded as it is played.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace rebote {

// The format in which all sounds are baked. A frame is one sample of each channel.
inline constexpr int kFramesPerSecond = 44'100;
inline constexpr int kChannels = 2;
using Sample = std::int16_t;

class Track {
 public:
  // Throws std::runtime_error.
  Track(const std::filesystem::path& file, bool looping);

  // Returns the part of `samples` that it has filled: all of it, until the sound ends.
  std::span<Sample> read(std::span<Sample> samples);

  // In frames.
  std::int64_t position() const;
  void seek(std::int64_t frame);
  bool ended() const;

 private:
  struct Close {
    void operator()(OggVorbis_File* file) const;
  };

  std::unique_ptr<OggVorbis_File, Close> file_;
  bool looping_;
};

}  // namespace rebote
