#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "platform/loudspeaker.h"
#include "platform/pace.h"
#include "support/playground.h"

namespace rebote {
namespace {

using namespace std::chrono_literals;
using Samples = std::vector<Sample>;

constexpr int kBuffer = Loudspeaker::kBufferFrames * kChannels;
constexpr int kSamplesPerSecond = kFramesPerSecond * kChannels;
constexpr int kSamplesPerStep = kSamplesPerSecond / kStepsPerSecond;

Samples decode(SoundId sound, int seconds) {
  Samples samples(seconds * kSamplesPerSecond);
  samples.resize(Track(shipped_content().sound_file(sound), false).read(samples).size());
  return samples;
}

Samples mix(Mixer& mixer, std::size_t count) {
  Samples samples(count);
  mixer.mix(samples);
  return samples;
}

TEST(Loudspeaker, ResumesAtTheVerySample) {
  const std::string file = testing::TempDir() + "rebote-sound-" + std::to_string(getpid());
  SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), SDL_TRUE);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
  const auto record_a_while = [&] {
    const auto enough = std::filesystem::file_size(file) + kSamplesPerSecond / 3 * sizeof(Sample);
    while (std::filesystem::file_size(file) < enough) std::this_thread::sleep_for(10ms);
  };
  {
    Loudspeaker loudspeaker(shipped_content());
    loudspeaker.mixer.play(MENU_TIME_LEAPER, true);
    record_a_while();
    loudspeaker.mixer.pause(MENU_TIME_LEAPER);
    record_a_while();
    loudspeaker.mixer.resume(MENU_TIME_LEAPER);
    record_a_while();
  }

  Samples heard;
  std::string pattern;  // a letter for each run of sound, or of silence
  Samples buffer(kBuffer);
  for (std::ifstream in(file); in.read(reinterpret_cast<char*>(buffer.data()), kBuffer * sizeof(Sample));) {
    const bool silent = std::ranges::count(buffer, 0) == kBuffer;
    if (!silent) heard.insert(heard.end(), buffer.begin(), buffer.end());
    if (!pattern.ends_with(silent ? '-' : 'S')) pattern += silent ? '-' : 'S';
  }
  std::filesystem::remove(file);
  EXPECT_THAT(pattern, testing::MatchesRegex("-?S-S-?"));
  Samples written = decode(MENU_TIME_LEAPER, 30);
  written.resize(heard.size());
  EXPECT_TRUE(heard == written);
}

TEST(Mixer, LoopsWithoutAGapRestartsAndStops) {
  const Samples once = decode(MUERTE, 10);
  Samples twice = once;
  twice.insert(twice.end(), once.begin(), once.end());

  Mixer mixer(shipped_content());
  mixer.play(MUERTE, true);
  EXPECT_TRUE(mix(mixer, twice.size()) == twice);
  mix(mixer, kBuffer);
  mixer.play(MUERTE, false);
  EXPECT_TRUE(mix(mixer, once.size()) == once);
  EXPECT_THAT(mix(mixer, kBuffer), testing::Each(0));

  mixer.play(MUERTE, true);
  mixer.stop(MUERTE);
  EXPECT_THAT(mix(mixer, kBuffer), testing::Each(0));
}

// The frame loop and an audio device, each on a clock of its own.
class Recital {
 public:
  explicit Recital(double device_speed) : device_speed_(device_speed) { sounds.play(kSong, false, mixer); }

  static constexpr SoundId kSong = NIVEL_05_UPLIFT;
  Mixer mixer{shipped_content()};
  Sounds sounds;

  void frame(double seconds) {
    for (owed_ += seconds * kSamplesPerSecond * device_speed_; owed_ > 0; owed_ -= kBuffer) {
      last_heard_ = mix(mixer, kBuffer);
    }
    for (int due = pace_.advance(seconds, lead_); due > 0; --due) sounds.advance(shipped_content().resources);
    lead_ = mixer.follow(sounds, pace_.between());
  }
  void run(double seconds) {
    for (int i = 0; i < seconds * 60; ++i) frame(1.0 / 60);
  }

  // Whether what was last heard is the part of the song that lies within a step of the level.
  bool in_step() const {
    const auto level = static_cast<int>((sounds.position(kSong) + pace_.between()) * kSamplesPerStep);
    const auto near =
        std::span(song_).subspan(level - kSamplesPerStep - kBuffer, 2 * kSamplesPerStep + kBuffer);
    return !std::ranges::search(near, last_heard_).empty();
  }

 private:
  Samples song_ = decode(kSong, 200);
  double device_speed_;
  Pace pace_;
  double lead_ = 0;
  double owed_ = 0;
  Samples last_heard_;
};

TEST(Mixer, KeepsSongAndLevelWithinAStepThroughPausesAndStalls) {
  for (double device_speed : {0.995, 1.0, 1.005}) {
    Recital recital(device_speed);
    for (double stall : {0.1, 0.14, 0.2, 0.5, 8.0}) {
      for (int pause = 0; pause < 7; ++pause) {
        recital.run(1.03);
        recital.sounds.pause({Recital::kSong}, recital.mixer);
        recital.run(0.71);
        recital.sounds.resume({Recital::kSong}, recital.mixer);
      }
      recital.frame(stall);
      recital.run(3);
      EXPECT_TRUE(recital.in_step()) << "device " << device_speed << ", stall " << stall;
    }
    recital.run(20);
    EXPECT_TRUE(recital.in_step()) << "device " << device_speed;
  }
}

TEST(Mixer, HoldsTheSongButNotTheMenuThemeWhileTheGameStands) {
  for (SoundId sound : {NIVEL_01_LULLABY, MENU_TIME_LEAPER}) {
    Mixer mixer(shipped_content());
    mixer.play(sound, sound == MENU_TIME_LEAPER);
    mix(mixer, kSamplesPerSecond);
    EXPECT_EQ(std::ranges::count(mix(mixer, kBuffer), 0) == kBuffer, sound == NIVEL_01_LULLABY);
  }
}

TEST(Pace, GivesThirtyStepsASecondAtAnyFrameRateAndForgetsAStall) {
  for (int rate : {10, 30, 59, 60, 144}) {
    Pace pace;
    EXPECT_EQ(pace.advance(5), 1);
    int steps = 0;
    for (int frame = 0; frame < 100 * rate; ++frame) steps += pace.advance(1.0 / rate);
    EXPECT_NEAR(steps, 3000, 1) << rate;
  }
}

}  // namespace
}  // namespace rebote
