/*
 * Checks which sounds play, pause and stop as levels start, pause, restart and are left. The rules
 * are the shipped ones with sounds cut to 100 steps and three rooms reduced to little more than
 * their music objects, so a whole song passes quickly. The fixture is itself a Playground, and a
 * test enters a room, steps it and reads the sounds that are not silent. Much depends on the exact
 * step, as a new room's music object acts when it is stepped.
 */
#include <set>

#include "pause/level.h"
#include "runtime/actor.h"

namespace rebote {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr RoomId kLevelRoom = R_NIVEL_02_V1;
constexpr RoomId kPracticeRoom = R_NIVEL_03_V1;
constexpr int kSoundSteps = 100;

// Short sounds, and three small rooms to restart and to move between.
const Rules& small_rules() {
  // Built once by the lambda and then shared, so the tests must leave it as it is.
  static const Rules rules = [] {
    Resources resources = shipped_content().resources;
    resources.sound_steps.fill(kSoundSteps);
    resources.rooms[number(kLevelRoom)] = {.placements = pause_furniture(SOUND_02_V1)};
    resources.rooms[number(kPracticeRoom)] = {.placements = pause_furniture(SOUND_PRACTICE)};
    resources.rooms[number(R_MENU_PRINCIPAL)] = {.placements = {{.id = SOUND_MENU}}};
    return make_rules(std::move(resources), {});
  }();
  return rules;
}

class Music : public testing::Test, public Playground {
 protected:
  Music() : Playground(small_rules()) {}

  void enter(RoomId room) { game.enter(room, host()); }
  void play(SoundId id) { Stage(game.world, game.progress, host()).play(id); }
  int position(SoundId id) const { return game.world.sounds.position(id); }

  // Sounding or paused.
  std::vector<SoundId> started() const {
    std::vector<SoundId> ids;
    // Goes up by id, so the lists expected below are in id order and not in the order of starting.
    for (SoundId id{}; number(id) < kSoundCount; id = after(id, 1)) {
      if (sound(id) != SoundState::silent) ids.push_back(id);
    }
    return ids;
  }
};

TEST_F(Music, EveryLevelSwapsTheMenuThemeForASongOfItsOwnAndPlaysItOnce) {
  std::set<SoundId> songs;
  for (ClassId music : kLevelMusicObjects - SOUND_PRACTICE) {
    SCOPED_TRACE(name_of(music));
    play(MENU_TIME_LEAPER);
    blank(pause_furniture(music));
    ASSERT_EQ(started().size(), 1);
    EXPECT_TRUE(kLevelSongs.contains(started()[0]));
    // The insert fails on a song already seen, which proves that no two objects share one.
    EXPECT_TRUE(songs.insert(started()[0]).second);
    step(kSoundSteps);
    EXPECT_THAT(started(), IsEmpty());
  }
}

TEST_F(Music, TheSongStaysInTimeWithTheLevelOverManyPauses) {
  enter(kLevelRoom);
  put(O_PISO_01, {0, 400});
  for (int pauses = 0; pauses < 10; ++pauses) {
    // The waits grow from 0 to 9, 45 steps in all, so the song of 100 is not over by the last
    // pause.
    step(pauses);
    tap(Button::escape);
    EXPECT_EQ(sound(NIVEL_02_LIGTH_SPEED), SoundState::paused);
    // As long as the whole song: if it ran on during the pause, it would have ended.
    step(kSoundSteps);
    click(CONTINUA_NIVEL_02);
    EXPECT_EQ(sound(NIVEL_02_LIGTH_SPEED), SoundState::sounding);
    // The floor moves 15 to the left in a step and the song advances by 1, so a step lost by
    // either of them breaks this.
    EXPECT_EQ(the(O_PISO_01).position.x, -15 * position(NIVEL_02_LIGTH_SPEED));
  }
}

TEST_F(Music, KeepersCutWhatOtherRoomsLeftAndNeverRestartTheirTheme) {
  enter(kLevelRoom);
  tap(Button::escape);
  play(MUERTE);
  play(OMG_SOUNDS);
  enter(kPracticeRoom);
  // Entering cuts nothing by itself; the step that follows removes MUERTE and the paused song but
  // leaves OMG_SOUNDS.
  EXPECT_THAT(started(), ElementsAre(MUERTE, OMG_SOUNDS, NIVEL_02_LIGTH_SPEED));
  step();
  EXPECT_THAT(started(), ElementsAre(MENU_PRACTICE, OMG_SOUNDS));

  enter(R_MENU_PRINCIPAL);
  step(10);
  EXPECT_THAT(started(), ElementsAre(MENU_TIME_LEAPER));
  enter(R_MENU_PRINCIPAL);
  step(2 * kSoundSteps);
  // The theme loops, and its position goes on counting past its length of 100: 10 + 200 = 210. A
  // restart on entering again would give 200.
  EXPECT_EQ(position(MENU_TIME_LEAPER), 10 + 2 * kSoundSteps);

  enter(kPracticeRoom);
  tap(Button::escape);
  EXPECT_THAT(started(), ElementsAre(MENU_PRACTICE));
  EXPECT_EQ(sound(MENU_PRACTICE), SoundState::sounding) << "a pause holds only the level songs";
}

TEST_F(Music, RetryStartsTheLevelAndItsSongAgainAtThePressAndIsNoDeath) {
  // One short of an ad, so a retry counted as a death would show in both the progress and the
  // events.
  game.progress.deaths = kDeathsToAd - 1;
  const Progress before = game.progress;
  enter(kLevelRoom);
  step(20);
  tap(Button::escape);
  point(the(RETRY_2).position);
  down();
  step();
  EXPECT_EQ(count(kWaitingMenu | CONTINUA_1), 4);
  EXPECT_EQ(sound(NIVEL_02_LIGTH_SPEED), SoundState::sounding);
  EXPECT_EQ(position(NIVEL_02_LIGTH_SPEED), 0);
  EXPECT_EQ(game.progress, before);
  EXPECT_THAT(outside.events, IsEmpty());
}

TEST_F(Music, TheBackButtonLeavesInSilenceAtTheReleaseAndLoadsAnAd) {
  for (RoomId room : {kLevelRoom, kPracticeRoom}) {
    outside.events.clear();
    enter(room);
    click(ATRAS_1);
    click(RETRY_1);
    // Two clicks of two steps each. A restart would have set the clock back.
    EXPECT_EQ(game.world.clock, 4) << "the menu answers nothing while the level runs";

    tap(Button::escape);
    point(the(ATRAS_2).position);
    down();
    step();
    EXPECT_EQ(game.world.room, room);
    up();
    step();
    EXPECT_EQ(game.world.room, R_MENU_PRINCIPAL);
    // The menu's own theme is not heard yet, as its object has had no step in the new room.
    EXPECT_THAT(started(), IsEmpty());
    EXPECT_THAT(outside.events, ElementsAre("ad:load"));
    EXPECT_TRUE(game.progress.interLoading);
  }
}

}  // namespace
}  // namespace rebote
