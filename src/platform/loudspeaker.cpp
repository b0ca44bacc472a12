/*
 * Opens the default audio device and lets SDL pull samples from the mixer through a callback,
 * which runs on a thread of SDL's own.
 */
#include "platform/loudspeaker.h"

namespace rebote {
namespace {

void feed(void* mixer, Uint8* bytes, int count) {
  // The count is in bytes: 4096 bytes are 2048 samples of 16 bits.
  static_cast<Mixer*>(mixer)->mix({reinterpret_cast<Sample*>(bytes), count / sizeof(Sample)});
}

SDL_AudioDeviceID open_device(Mixer& mixer) {
  const SDL_AudioSpec wanted = {.freq = kFramesPerSecond,
                                .format = AUDIO_S16SYS,
                                .channels = kChannels,
                                .samples = Loudspeaker::kBufferFrames,
                                .callback = feed,
                                .userdata = &mixer};
  // No change is allowed, so SDL converts to whatever the device needs.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
  if (device == 0) throw PlatformError("cannot open the audio device");
  return device;
}

}  // namespace

// The mixer must stand before the device can ask it for sound, and outlive it; hence the order of
// the members.
Loudspeaker::Loudspeaker(const Content& content)
    : mixer(content),
      audio_(SDL_InitSubSystem(SDL_INIT_AUDIO), "cannot start audio",
             [] { SDL_QuitSubSystem(SDL_INIT_AUDIO); }),
      device_(open_device(mixer)) {
  // SDL opens a device paused, so sound starts here.
  SDL_PauseAudioDevice(device_, SDL_FALSE);
}

}  // namespace rebote
