/*
 * Saves games, loads them into new ones and compares the two, then spoils the saved text to see
 * what is refused. Building a Snapshot checks the bytes and the progress and throws BadSnapshot.
 * Restoring then fills a world and a progress, and a world that cannot be rebuilt is left as it
 * was. To get past the checksum, a test edits the lines below the first one and seals them again.
 */
#include "storage/snapshot.h"

#include "storage/busy_game.h"
#include "storage/stored.h"
#include "support/files.h"
#include "support/mangler.h"

namespace rebote {
namespace {

std::string snapshot_of(const Game& game) { return write_snapshot(game.world, game.progress); }

// All that the checksum covers.
std::string lines_of(const Game& game) {
  const std::string bytes = snapshot_of(game);
  return bytes.substr(bytes.find('\n') + 1);
}

// The game is new, so whatever the snapshot does not bring back keeps its starting value. A game
// played by other rules than the busy ones needs those rules passed here too.
Game restored(std::string_view bytes, const Rules& rules = busy_rules()) {
  Game game(rules);
  Snapshot(bytes).restore(game.world, game.progress);
  return game;
}

TEST(Snapshot, ALoadedGameGoesOnInLockstep) {
  for (int saved_at = 0; saved_at < 220; saved_at += 7) {
    BusyGame original;
    Random finger{static_cast<std::uint64_t>(saved_at)};
    const auto next_input = [&] {
      original.input.set(Button::left, finger.below(5) < 1);
      return original.input.next_step();
    };
    for (int i = 0; i < saved_at; ++i) original.game.step(next_input(), original.host());

    Game loaded = restored(snapshot_of(original.game));
    // A load does not bring sounds back, so they are copied before the two games are compared.
    loaded.world.sounds = original.game.world.sounds;
    for (int i = 0; i < 250; ++i) {
      ASSERT_TRUE(loaded == original.game) << i << " steps after a save at " << saved_at;
      // Drawn once and given to both games. A second call would move the random finger and the
      // input queue on, and the games would part.
      const Input input = next_input();
      original.game.step(input, original.host());
      loaded.step(input, original.host());
    }
  }
}

TEST(Snapshot, EveryShippedRoomComesBackAsItWas) {
  for (std::size_t room = 0; room < kRoomCount; ++room) {
    Playground play;
    play.game.enter(static_cast<RoomId>(room), play.host());
    play.step(45);
    // The restored game has no sounds, so these are cleared to leave only what a snapshot holds.
    play.game.world.sounds = {};
    EXPECT_TRUE(restored(snapshot_of(play.game), shipped_rules()) == play.game) << play.game.world.room;
  }
}

TEST(Snapshot, SoundsPlayOnThroughALoad) {
  BusyGame play;
  play.game.world.sounds.play(MUERTE, true, play.silence);
  // Taken while MUERTE sounds. Another sound is started before the restore, to show that the old
  // one does not return and the new one is not stopped.
  const Snapshot snapshot(snapshot_of(play.game));
  play.game.world.sounds = {};
  play.game.world.sounds.play(MENU_PRACTICE, true, play.silence);
  snapshot.restore(play.game.world, play.game.progress);
  EXPECT_EQ(play.sound(MUERTE), SoundState::silent);
  EXPECT_EQ(play.sound(MENU_PRACTICE), SoundState::sounding);
}

TEST(Snapshot, SpritesAndCaptionsMayBeRenumbered) {
  BusyGame saved;
  Rules later = busy_rules();
  // Turning the lists round gives the sprites and captions new numbers, so a snapshot that kept
  // plain numbers would now point at the wrong ones.
  std::ranges::reverse(later.resources.sprites);
  std::ranges::reverse(later.resources.rooms[number(R_NIVEL_01_V1)].captions);
  Playground play(later);
  play.game = restored(snapshot_of(saved.game), later);
  EXPECT_EQ(later.resources.sprites[number(play.the(O_BALL).sprite)].name, "S_BALL_01");
  EXPECT_EQ(play.the(O_PISO_02).caption, 0);
}

using Edit = std::pair<std::string_view, std::string_view>;

TEST(Snapshot, AWorldThatCannotBeRebuiltStillGivesBackTheProgress) {
  const BusyGame saved;
  for (const auto& [from, to] : {
           Edit{"R_NIVEL_01_V1", "R_GONE"},
           Edit{"\"class\":\"O_ENEMIGO_01\"", "\"class\":\"O_GONE\""},
           Edit{"S_BALL_01", "S_GONE"},
           Edit{"Olé", "Hola"},
           Edit{"\"clock\":4", "\"clock\":2147483647"},
           Edit{"\"value\":5", "\"value\":12"},
           Edit{"[0.1,-7.0]", "[0.1,1e300]"},
           Edit{"[-2000.0,", "[2001.0,"},
       }) {
    // Sealed again after the edit, so it is the contents that are turned down and not the
    // checksum. No exception may come out of it.
    const Game game = restored(seal_snapshot(replaced(lines_of(saved.game), from, to)));
    EXPECT_EQ(game.progress, saved.game.progress) << to;
    EXPECT_TRUE(game.world == Game(busy_rules()).world) << to;
  }
}

// Here the constructor itself must throw, before any restore. The coin 4294967831 is 2^32 + 535,
// which would pass for the good 535 if it were cut to 32 bits.
TEST(Snapshot, ProgressOutOfRangeIsRefusedWhateverTheChecksumSays) {
  for (const auto& [from, to] : {
           Edit{"\"coin\":535", "\"coin\":-1"},
           Edit{"\"coin\":535", "\"coin\":4294967831"},
           Edit{"\"coin\":535", "\"coin\":5.5"},
           Edit{"\"coin\"", "\"purse\""},
           Edit{"\"pacman\":1", "\"pacman\":17"},
           Edit{"\"deaths\":7", "\"deaths\":20"},
           Edit{"[1,1,1,9", "[1,1,1,10"},
           Edit{"[1,1,1,9", "[0,1,1,9"},
           Edit{"false,true]", "false,true,true]"},
       }) {
    EXPECT_THROW(Snapshot(seal_snapshot(replaced(lines_of(BusyGame().game), from, to))), BadSnapshot) << to;
  }
}

TEST(Snapshot, EveryCutAndEveryChangedByteIsNoticed) {
  const std::string good = snapshot_of(BusyGame().game);
  for (std::size_t at = 0; at < good.size(); ++at) {
    ASSERT_THROW(Snapshot(good.substr(0, at)), BadSnapshot) << at;
    std::string bad = good;
    // Flips one bit, a different one from byte to byte: at byte 10 it is bit 10 % 8 = 2, a mask of
    // 4.
    bad[at] = static_cast<char>(bad[at] ^ 1 << at % 8);
    // Braces, because Snapshot(bad) as a statement would declare a new variable called bad.
    ASSERT_THROW(Snapshot{bad}, BadSnapshot) << at;
  }
}

TEST(Snapshot, WhateverIsLetInCanBePlayedAndSavedAgain) {
  const std::string lines = lines_of(BusyGame().game);
  Mangler mangler;
  NullHost nobody;
  int played = 0;
  for (int round = 0; round < Mangler::rounds(); ++round) {
    Game game(busy_rules());
    try {
      game = restored(seal_snapshot(mangler.mangle(lines)));
    } catch (const BadSnapshot&) {
      continue;
    }
    // With nobody in the roster there is nothing to play, so the round does not count.
    if (game.world.roster.size() == 0) continue;
    ++played;
    ASSERT_TRUE(restored(snapshot_of(game)) == game) << round;
    for (int i = 0; i < 20; ++i) game.step({}, nobody);
  }
  // Keeps the test from passing because nearly everything was refused: of 2000 rounds, at least 41
  // must have been played.
  EXPECT_GT(played, Mangler::rounds() / 50);
}

}  // namespace
}  // namespace rebote
