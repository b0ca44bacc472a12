/*
 * Checks the shipped rooms against their stored winning runs and the rules of their making.
 * Replays go through one driver, step by step, to show that each win falls exactly on the last
 * step. The other tests mostly read the placements, captions and columns of the content, and enter
 * a room only to learn which song it plays. Practice rooms are exempt from the rules on length,
 * song and repeated stretches.
 */
#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "drive/driver.h"
#include "levels/replay.h"

namespace rebote {
namespace {

bool is_practice(RoomId room) { return name_of(room).starts_with("R_P_"); }

TEST(Shipped, NothingThatTheGameCanAskForIsMissing) {
  EXPECT_THAT(shipped_content().missing, testing::IsEmpty());
}

TEST(Shipped, EveryReplayWinsItsRoomInItsLastStep) {
  Driver driver(shipped_content());
  for (RoomId room : playable_rooms()) {
    const std::vector<std::string> replay = replay_of(room);
    ASSERT_FALSE(replay.empty()) << room;
    const Progress before = driver.game().progress;
    // A win shows either as leaving the room or as a higher pacman than before this replay. The
    // driver carries its progress from room to room, so the comparison needs a fresh copy each
    // time.
    const auto is_won = [&] {
      return driver.game().world.room != room || driver.game().progress.pacman > before.pacman;
    };

    for (std::size_t i = 0; i + 1 < replay.size(); ++i) ASSERT_EQ(driver.run(replay[i]), "{}") << room;
    // The size of the literal counts its closing null, so 5 characters are skipped, the space
    // among them: "step 120" gives 120.
    const int last_steps = std::stoi(replay.back().substr(std::size("step")));
    // Single steps allow a check before each one, so a win that comes even one step early fails.
    for (int i = 0; i < last_steps; ++i) {
      ASSERT_FALSE(is_won()) << room;
      driver.run("step");
    }
    EXPECT_TRUE(is_won()) << room;
    EXPECT_EQ(driver.game().progress.deaths, 0) << room;
    EXPECT_TRUE(!is_practice(room) || driver.game().progress.coin == before.coin) << room;
    // Releases the button and lets a step pass, so that a press held at the finish does not carry
    // over into the next room.
    driver.run("up left");
    driver.run("step");
  }
}

TEST(Shipped, RoomsKeepTheHouseRules) {
  for (RoomId room : playable_rooms()) {
    const Course& course = shipped_content().courses[number(room)];
    EXPECT_EQ(placed(room, O_VACIO_27), is_practice(room) ? 0 : 3) << room;
    // The bool compares as a number: exactly one in a room whose name ends in _SW, and none
    // elsewhere.
    EXPECT_EQ(placed(room, O_REINICIO_PRACTICA), name_of(room).ends_with("_SW")) << room;
    EXPECT_EQ(placed(room, O_DECO_RARO_06) > 0, room == R_NIVEL_BETA_DEDE) << room;
    if (room == R_NIVEL_BETA_DEDE) {
      // Its keys do what they do nowhere else, so it says so on screen.
      const auto& captions = shipped_content().resources.rooms[number(room)].captions;
      EXPECT_TRUE(std::ranges::any_of(captions, [](const Caption& caption) {
        // Whole words are compared, so a caption with "As" in it does not count as naming the key
        // A.
        std::set<std::string> words;
        std::istringstream text(caption.text);
        for (std::string word; text >> word;) words.insert(word);
        return words.contains("A") && words.contains("S");
      }));
    }
    if (is_practice(room)) continue;

    // Where the end line leads straight back to a menu, the room says first that it was won.
    const bool is_challenge = placed(room, FINAL_CHALLENGUES) > 0;
    if (is_challenge || placed(room, FINAL_SLOWERS) > 0) {
      const std::string said = is_challenge ? "Challenge cleared!" : "Cleared!";
      const auto& captions = shipped_content().resources.rooms[number(room)].captions;
      EXPECT_TRUE(std::ranges::any_of(captions, [&](const Caption& caption) { return caption.text == said; }))
          << room;
    }

    // The index counts from 0: the first three levels need a slack of 4, the next eight 3, and any
    // other room 2.
    int least_slack = 2;
    for (int level = 0; level < 11; ++level) {
      if (placed(room, after(LVL_01_GG, level)) > 0) least_slack = level < 3 ? 4 : 3;
    }
    EXPECT_GE(course.slack, least_slack) << room;

    // The song outlasts the level, and a level's own song ends soon after it.
    Playground level;
    level.game.enter(room, level.host());
    // Tries the songs in order until one is sounding in the room just entered, going no further
    // than EXTRA_05_REVO_STAR_DANCE.
    SoundId song = NIVEL_01_LULLABY;
    while (song < EXTRA_05_REVO_STAR_DANCE && level.sound(song) != SoundState::sounding)
      song = after(song, 1);
    // The steps of song left once the goal is reached. There must be some, and outside challenges
    // fewer than one stretch lasts.
    const int spare = shipped_content().resources.sound_steps[number(song)] - course.goal_step();
    EXPECT_GT(spare, 0) << room;
    EXPECT_TRUE(is_challenge || spare < kStretchBeats * course.beat) << room;
    EXPECT_GE(course.goal_step(), (is_challenge ? 30 : 45) * kStepsPerSecond) << room;
    EXPECT_LE(course.goal_step(), (is_challenge ? 60 : 90) * kStepsPerSecond) << room;
  }
}

TEST(Shipped, LevelsUseEveryKindOfPiece) {
  // Pieces taken out of kScrollSet are not demanded, while the six joined on are. One placement in
  // any playable room, practice included, is enough.
  constexpr ClassSet kWanted = (kScrollSet - kMarkers -
                                ClassSet{C_CUBE, C_TRIGGER, C_PLEX, O_EFECTO_005, O_ROTACION_CONTINUA,
                                         O_TELEPORT_EJE_X, O_TELEPORT_EJE_Y, O_ORBE_NEGRO}) |
                               ClassSet{O_EL_MALO_ARRIBA, O_EL_MALO_ABAJO, O_EL_MALO_DESTRUCTOR,
                                        O_PARTY_05,       O_PARTY_10,      O_INICIA_ANTI_MINI_WAVE};
  for (ClassId id : kWanted) {
    EXPECT_TRUE(std::ranges::any_of(playable_rooms(), [id](RoomId room) { return placed(room, id) > 0; }))
        << id;
  }
}

TEST(Shipped, NoStretchIsUsedTwice) {
  constexpr int kStretchWidth = kStretchBeats * kColumnsPerBeat;
  std::map<std::vector<Column>, RoomId> seen;
  for (RoomId room : playable_rooms()) {
    const std::vector<Column>& columns = shipped_content().courses[number(room)].columns;
    if (is_practice(room)) continue;
    // Compares stretches end to end after the lead-in, not at every offset. The columns past the
    // lead-in must divide into whole stretches, as each copy takes kStretchWidth of them.
    for (int at = kLeadInBeats * kColumnsPerBeat; at < std::ssize(columns); at += kStretchWidth) {
      // A failed emplace leaves the earlier entry, so the message can name the room that had the
      // stretch first, which may be this same room.
      const auto [first, is_new] =
          seen.emplace(std::vector(&columns[at], &columns[at] + kStretchWidth), room);
      EXPECT_TRUE(is_new) << room << " and " << first->second;
    }
  }
}

}  // namespace
}  // namespace rebote
