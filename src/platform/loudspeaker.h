// The audio device, fed by a mixer.
#pragma once

#include "platform/mixer.h"
#include "platform/sdl.h"

namespace rebote {

class Loudspeaker {
 public:
  static constexpr int kBufferFrames = 1024;

  // The content must outlive it. Throws PlatformError where there is no device.
  explicit Loudspeaker(const Content& content);
  ~Loudspeaker() { SDL_CloseAudioDevice(device_); }

  Mixer mixer;

 private:
  Running audio_;
  SDL_AudioDeviceID device_;
};

}  // namespace rebote
