/*
 * Compares what is played, sample for sample, with the same sound decoded directly. Pace turns
 * elapsed time into steps, Sounds counts the level's steps and Mixer follows them; the lead that
 * follow returns goes into the next call of Pace::advance, which closes the loop that keeps song
 * and level together. One test runs this loop in real time on a device that writes to disk, and
 * Recital runs it on simulated clocks.
 */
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

// The seconds are an upper limit: a shorter sound gives fewer samples, because the result is cut
// to what was read.
Samples decode(SoundId sound, int seconds) {
  Samples samples(seconds * kSamplesPerSecond);
  samples.resize(Track(shipped_content().sound_file(sound), false).read(samples).size());
  return samples;
}

// Takes the next samples from the mixer and so moves its sounds on; calls in a row give
// consecutive stretches.
Samples mix(Mixer& mixer, std::size_t count) {
  Samples samples(count);
  mixer.mix(samples);
  return samples;
}

// A level's song on a real device, fed as the frame loop feeds it: the level's clock leads and the song
// follows.
TEST(Loudspeaker, HoldsASongThroughAPauseAndGoesOnAtTheVerySample) {
  constexpr SoundId kSong = NIVEL_01_LULLABY;
  const std::string file = testing::TempDir() + "rebote-sound-" + std::to_string(getpid());
  // SDL's disk driver writes to this file what a device would play. Both settings must be made
  // before the loudspeaker opens its device.
  SDL_setenv("SDL_DISKAUDIOFILE", file.c_str(), SDL_TRUE);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
  {
    // The inner block ends the loudspeaker's life, and with it the writing, before the file is
    // read.
    Loudspeaker loudspeaker(shipped_content());
    Sounds sounds;
    Pace pace;
    double lead = 0;
    const auto play_for = [&](std::chrono::milliseconds span) {
      const auto start = std::chrono::steady_clock::now();
      for (auto last = start; last - start < span;) {
        std::this_thread::sleep_for(5ms);
        const auto now = std::chrono::steady_clock::now();
        // Uses the time that really passed, since a sleep of 5 ms may last longer.
        const std::chrono::duration<double> passed = now - last;
        last = now;
        for (int due = pace.advance(passed.count(), lead); due > 0; --due) {
          sounds.advance(shipped_content().resources);
        }
        lead = loudspeaker.mixer.follow(sounds, pace.between());
      }
    };
    // Silence before the song gives the pattern its first dash.
    play_for(300ms);
    sounds.play(kSong, false, loudspeaker.mixer);
    play_for(500ms);
    sounds.pause({kSong}, loudspeaker.mixer);
    play_for(500ms);
    sounds.resume({kSong}, loudspeaker.mixer);
    play_for(500ms);
  }

  Samples heard;
  std::string pattern;  // a letter for each run of sound, or of silence
  Samples buffer(kBuffer);
  for (std::ifstream in(file); in.read(reinterpret_cast<char*>(buffer.data()), kBuffer * sizeof(Sample));) {
    const bool silent = std::ranges::count(buffer, 0) == kBuffer;
    // Zeros are dropped here and from the decoded song alike, because a zero in the song cannot be
    // told from the silence of a pause. What remains must match in order, so a skipped or repeated
    // sample shows.
    std::ranges::copy_if(buffer, std::back_inserter(heard), [](Sample sample) { return sample != 0; });
    if (!pattern.ends_with(silent ? '-' : 'S')) pattern += silent ? '-' : 'S';
  }
  std::filesystem::remove(file);
  // A busy machine may stall a step and add a short silence of its own, but the pause always makes one.
  EXPECT_THAT(pattern, testing::MatchesRegex("-S(-S)+-?"));
  // Where the song holds, or waits for a slow step, it is silent; what it plays is the next of its samples.
  Samples written = decode(kSong, 30);
  std::erase(written, 0);
  ASSERT_GT(heard.size(), std::size_t{kSamplesPerSecond / 2});
  // If more had been heard than the song holds, this would pad with zeros, and the comparison
  // would fail since none are left in heard.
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
  // Leaves the loop partway through a round, so the next play has to begin again at the first
  // sample to match.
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
    // The device takes whole buffers, so it may run ahead and the debt below zero is carried over:
    // owing 2.5 buffers, it takes three and half a buffer is credited to the next frame.
    for (owed_ += seconds * kSamplesPerSecond * device_speed_; owed_ > 0; owed_ -= kBuffer) {
      last_heard_ = mix(mixer, kBuffer);
    }
    // The same order as in a real frame: steps that are due, then follow, whose lead is used in
    // the next frame.
    for (int due = pace_.advance(seconds, lead_); due > 0; --due) sounds.advance(shipped_content().resources);
    lead_ = mixer.follow(sounds, pace_.between());
  }
  void run(double seconds) {
    for (int i = 0; i < seconds * 60; ++i) frame(1.0 / 60);
  }

  // Whether what was last heard is the part of the song that lies within a step of the level.
  bool in_step() const {
    const auto level = static_cast<int>((sounds.position(kSong) + pace_.between()) * kSamplesPerStep);
    // The stretch runs from a step and a buffer before the level's sample to a step after it, so
    // the last buffer is found if it ends within a step on either side. The level must be at least
    // a step and a buffer into the song.
    const auto near =
        std::span(song_).subspan(level - kSamplesPerStep - kBuffer, 2 * kSamplesPerStep + kBuffer);
    return !std::ranges::search(near, last_heard_).empty();
  }

 private:
  // A recital lasts about 105 simulated seconds with its pauses and stalls, so the limit of 200
  // cuts off nothing that in_step looks at.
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
      // A stall is one very long frame, after which three seconds are given to come together
      // again.
      recital.frame(stall);
      recital.run(3);
      EXPECT_TRUE(recital.in_step()) << "device " << device_speed << ", stall " << stall;
    }
    // At half a percent off, 20 seconds would add up to a tenth of a second, or three steps, if
    // nothing corrected the drift.
    recital.run(20);
    EXPECT_TRUE(recital.in_step()) << "device " << device_speed;
  }
}

TEST(Mixer, HoldsTheSongButNotTheMenuThemeWhileTheGameStands) {
  for (SoundId sound : {NIVEL_01_LULLABY, MENU_TIME_LEAPER}) {
    Mixer mixer(shipped_content());
    mixer.play(sound, sound == MENU_TIME_LEAPER);
    // Nobody calls follow here, so to the mixer the game stands still. After a second's worth of
    // samples the level's song must have fallen silent, while the menu theme plays on.
    mix(mixer, kSamplesPerSecond);
    EXPECT_EQ(std::ranges::count(mix(mixer, kBuffer), 0) == kBuffer, sound == NIVEL_01_LULLABY);
  }
}

TEST(Pace, GivesThirtyStepsASecondAtAnyFrameRateAndForgetsAStall) {
  for (int rate : {10, 30, 59, 60, 144}) {
    Pace pace;
    // Five seconds would be 150 steps; a stall gives one and the rest is forgotten. At 10 frames a
    // second, though, three steps a frame must still come through.
    EXPECT_EQ(pace.advance(5), 1);
    int steps = 0;
    for (int frame = 0; frame < 100 * rate; ++frame) steps += pace.advance(1.0 / rate);
    EXPECT_NEAR(steps, 3000, 1) << rate;
  }
}

}  // namespace
}  // namespace rebote
