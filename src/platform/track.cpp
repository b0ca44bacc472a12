/*
 * Decodes an Ogg Vorbis file piece by piece, as samples are asked for. The constructor turns away
 * any other rate or channel count, so reading converts neither. Reading, seeking and the test for
 * the end share the decoder's own position.
 */
#include "platform/track.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace rebote {
namespace {

constexpr int kWholeFile = -1;

}  // namespace

void Track::Close::operator()(OggVorbis_File* file) const {
  // This closes the file and frees what the struct holds, but not the struct itself.
  ov_clear(file);
  delete file;
}

Track::Track(const std::filesystem::path& file, bool looping)
    : file_(new OggVorbis_File{}), looping_(looping) {
  if (ov_fopen(file.c_str(), file_.get()) != 0) throw std::runtime_error("cannot read " + file.string());
  const vorbis_info& format = *ov_info(file_.get(), kWholeFile);
  if (format.rate != kFramesPerSecond || format.channels != kChannels) {
    throw std::runtime_error(file.string() + " is not in stereo at 44.1 kHz");
  }
}

std::span<Sample> Track::read(std::span<Sample> samples) {
  constexpr bool kBigEndian = std::endian::native == std::endian::big;
  constexpr bool kSigned = true;
  std::span<Sample> rest = samples;
  while (!rest.empty()) {
    // Rewinding inside the loop lets one call fill its buffer across the seam.
    if (looping_ && ended()) seek(0);
    const long bytes =
        ov_read(file_.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                kBigEndian, sizeof(Sample), kSigned, nullptr);
    // ov_read may give less than was asked for, hence the loop. It gives 0 at the end and a
    // negative number on an error, and either way what is filled so far is returned.
    if (bytes <= 0) break;
    rest = rest.subspan(bytes / sizeof(Sample));
  }
  return samples.first(samples.size() - rest.size());
}

std::int64_t Track::position() const { return ov_pcm_tell(file_.get()); }

void Track::seek(std::int64_t frame) {
  ov_pcm_seek(file_.get(), std::min<std::int64_t>(frame, ov_pcm_total(file_.get(), kWholeFile)));
}

bool Track::ended() const { return position() >= ov_pcm_total(file_.get(), kWholeFile); }

}  // namespace rebote
