/*
 * Writes small levels to a temporary folder, loads them beside the shipped art, music and phrases,
 * and checks what comes out. The solver cases turn the loaded resources into rules and hand them
 * with the room's course to prove(), then compare its report and flag. One case plays a level step
 * by step, and the refusal cases expect the loader to throw. Their messages carry line numbers, so
 * they depend on how the file is laid out.
 */
#include "solve/proof.h"
#include "support/files.h"
#include "support/playground.h"

namespace rebote {
namespace {

namespace fs = std::filesystem;

// The shipped data, with one level in place of all the others.
Content with_level(const std::string& keys, const std::string& play) {
  const TemporaryFolder folder;
  const fs::path& shipped = shipped_content().folder;
  for (const char* name : {"art", "music", "phrases"})
    fs::create_symlink(shipped / name, folder.path() / name);
  // The rooms folder is not linked whole, as that would bring the shipped levels in beside the
  // test one.
  put_file(folder.path() / "rooms/level_frame.toml", contents_of(shipped / "rooms/level_frame.toml"));
  put_file(folder.path() / "rooms/levels/test.toml",
           "room = 'R_BOLAS'\ntitle = ''\nmusic = 'SOUND_01_V1'\nfinish = 'LVL_01_GG'\nstart = []\n" + keys +
               "\n[[stretch]]\nplay = [" + play + "]");
  return load_content(folder.path());
}

TEST(Solver, FindsWhatIsWrongWithALevel) {
  // The string is left open for a case to add its last row and closing quotes. Below, substr(4)
  // drops the opening quotes and newline to put rows on top.
  const std::string roof =
      "'''\n.... .... .... #### ####\n.... .... .... wwww wwww\n.... .... .... .... ....\n";
  const struct {
    int slack;
    std::string five_beats;
    std::string verdict;
  } cases[] = {
      {4, roof + "..^. .... .... .... ....'''", "holds"},
      {4, "'.... .... .... .... ....'", "without ever moving the hand"},
      {4, "'..^. .... .... .... ....'", "without ever moving the hand"},
      {4, "'..ww wwww .... .... ....'", "cannot be won on the beat, at stretch 1, beat 0."},
      {8, roof + ".XX. .... .... .... ....'''", "cannot be won with slack 8"},
      {4,
       "'''\n$... .... .... .... ....\n.... .... .... .... ....\n" + roof.substr(4) +
           "..^. .... .... .... ....'''",
       "cannot be won with every coin"},
      {4,
       "'''\n.... #### #### .... ....\n.... wwww wwww .... ....\n.... .... .... .... ....\n"
       ".... .... .... .... ....\n.... ..$. .... .... ....'''",
       "its plainest winning run takes a coin"},
      // A comet from the ground, aimed low, is seen only as it arrives.
      {4, roof + "..^. .A.. .... .... ....'''", "steps after it comes into view"},
  };
  for (const auto& [slack, five_beats, verdict] : cases) {
    // Five drawn beats and 27 of rest fill the 32 of a stretch.
    const Content content =
        with_level("beat = 16\nslack = " + std::to_string(slack), five_beats + ", 'rest x27'");
    const Proof proof = prove(make_rules(content.resources, {}), R_BOLAS, content.courses[number(R_BOLAS)]);
    EXPECT_THAT(proof.report, testing::HasSubstr(verdict));
    EXPECT_EQ(proof.holds, verdict == "holds");
  }
}

TEST(LevelFile, BringsEachColumnOnItsBeatThroughEverySpeed) {
  // The rests alone make 3 + 5 + 1 + 2 + 9 + 12 = 32 beats, so the speed cues take no time of
  // their own.
  const Content content = with_level("beat = 13\nslack = 2",
                                     "'speed_4', 'rest x3', 'speed_half', 'rest x5', 'speed_3', 'rest', "
                                     "'speed_2', 'rest x2', 'speed_1', 'rest x9', 'rest x12', 'cube'");
  const Rules rules = make_rules(content.resources, {});
  Playground level(rules);
  level.game.enter(R_BOLAS, level.host());
  // One step short of the cube's beat, it is still 15 away, a single step at the last speed set.
  level.step((kLeadInBeats + kStretchBeats) * 13 - 1);
  EXPECT_EQ(level.the(C_CUBE).position.x, kPlayerX + 15);
}

TEST(LevelFile, IsRefusedWithLineAndReason) {
  const std::pair<std::string, std::string> cases[] = {
      {"'rest x31'", "test.toml:8: a stretch lasts 32 beats, not 31"},
      {"'rest x32', 'rest'", "test.toml:9: this runs past the end"},
      {"'waltz'", "test.toml:9: there is no phrase or cue 'waltz'"},
      {"'blocks:O_BALL'", "test.toml:9: 'O_BALL' cannot be used here"},
      {"'''\n....\n..?.'''", "test.toml:11: '?' is not in the legend"},
      {"'''\n.... ....\n.... ...'''", "test.toml:11: a beat has four columns"},
  };
  for (const auto& [play, reason] : cases) {
    EXPECT_THAT([&play = play] { with_level("beat = 16\nslack = 2", play); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace rebote
