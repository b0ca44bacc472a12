/*
 * Checks the readers of the content files by loading a small set of them from a temporary folder.
 * The fixture gives each test good copies; most tests then spoil one file, or add a second, and
 * load the whole folder again. Some expect a refusal at an exact file and line with a reason. The
 * mangled files may either be refused in the same manner or load, and what loads must then stand
 * being played and saved.
 */
#include <map>

#include "storage/snapshot.h"
#include "support/files.h"
#include "support/mangler.h"
#include "support/playground.h"
#include "support/small_data.h"

namespace rebote {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

class Readers : public testing::Test {
 protected:
  // The folder member is built before this body runs, so it can be written to although it is
  // declared last.
  Readers() {
    for (const auto& [name, text] : kFiles) write(name, text);
  }

  void write(const std::string& name, std::string_view text) { put_file(folder.path() / name, text); }
  Content load() const { return load_content(folder.path()); }

  struct Slip {
    std::string from, to;
    int line;
    std::string reason;
  };

  // Each slip starts from the good text and overwrites the file, so slips do not add up. The last
  // one stays on disk, so a test that wants good content afterwards must write the file back
  // first.
  void expect_refused(const std::string& name, std::initializer_list<Slip> slips) {
    for (const auto& [from, to, line, reason] : slips) {
      write(name, replaced(kFiles.at(name), from, to));
      const std::string place = (folder.path() / name).string() + ':' + std::to_string(line) + ": ";
      EXPECT_THAT([&] { load(); }, ThrowsMessage<ContentError>(AllOf(StartsWith(place), HasSubstr(reason))))
          << from << " -> " << to;
    }
  }

  TemporaryFolder folder;
};

TEST_F(Readers, ATemplateTakesItsArgumentsAndItsPlaceFromTheCall) {
  const Content content = load();
  const Room& room = content.resources.rooms[number(R_TITLE)];
  ASSERT_EQ(room.placements.size(), 3);
  EXPECT_EQ(room.placements[1].sprite, content.find_sprite("spike"));
  EXPECT_EQ(room.placements[1].blend, from_rgb(0xffb627));
  EXPECT_EQ(room.placements[2].id, M_02);
  EXPECT_EQ(room.placements[2].position, Point(110, 90));
  EXPECT_EQ(room.captions.at(room.placements[2].caption).text, "Go 7!");
  // Rooms that the files leave out do not stop the load; they are listed by name instead.
  EXPECT_THAT(content.missing, AllOf(Contains("room R_LOADING"), Not(Contains("room R_TITLE"))));
}

TEST_F(Readers, ABadSheetIsRefusedWithFileLineAndReason) {
  expect_refused(kSheet, {
                             {"steps = 8", "steps = 0", 3, "from 1 to"},
                             {"steps = 8", "step = 8", 3, "unknown key 'step'"},
                             {"zoom = 0.5", "zoom = nan", 4, "expected a number"},
                             {"[4, 4, 4, 4]", "[4, 4, 4]", 2, "expected 4 numbers"},
                             {"[4, 4, 4, 4]", "[20, 4, 20, 4]", 2, "no room inside its border"},
                             {"like = \"O_PISO_01\"", "like = \"glint\"", 4, "circle"},
                             {"over = \"glint\"", "over = \"gone\"", 3, "cannot lay 'gone'"},
                             {"over = \"glint\"", "over = \"spike\"", 3, "cannot lay 'spike'"},
                             {"O_ENEMIGO_01", "O_GONE", 3, "no class 'O_GONE'"},
                         });
}

TEST_F(Readers, ABadRoomIsRefusedWithFileLineAndReason) {
  expect_refused(kRooms, {
                             {"background = 2", "background = = 2", 10, ""},
                             {"background = 2", "background = 12", 10, "from 1 to 11"},
                             {"background = 2", "", 9, "'background' is missing"},
                             {"R_TITLE", "R_GONE", 9, "no room 'R_GONE'"},
                             {"M_02", "O_GONE", 13, "no class 'O_GONE'"},
                             {"\"spike\"", "\"gone\"", 12, "no sprite 'gone'"},
                             {", where = 7", "", 13, "'where' is missing"},
                             {"[100, 90]", "[100, inf]", 13, "expected a number"},
                             {"[80, 40]", "[-80, 40]", 4, "negative"},
                             {"#ffb627", "#ffb62g", 5, "expected a colour"},
                             {"\"button\", at = [100, 90]", "\"knob\"", 13, "no template 'knob'"},
                             {"button = [", "button = [{template = \"button\"},", 3, "too deeply"},
                         });
}

TEST_F(Readers, ABadKitIsRefusedWithFileLineAndReason) {
  expect_refused(kKit, {
                           {"mirror = \"w\"", "mirror = \"v\"", 3, "mirror is not in the legend"},
                           {"\"|\" =", "\"||\" =", 5, "single character"},
                           {"then = \"goal\"", "then = \"gone\"", 9, "no cue 'gone'"},
                           {"speed = 23", "speed = 0", 10, "from 1 to"},
                           {"every = 190", "every = 0", 13, "expected a number"},
                           {"rest = \"....\"", "rest = \"..?.\"", 16, "'?' is not in the legend"},
                       });
}

TEST_F(Readers, ABadLevelIsRefusedWithFileLineAndReason) {
  expect_refused(kLevel, {
                             {"beat = 16", "beat = 17", 6, "from 11 to 16"},
                             {"beat = 16", "", 1, "'beat' is missing"},
                             {"R_NIVEL_01_V1", "R_TITLE", 2, "a menu"},
                             {"\"ufo\"", "\"rest\"", 8, "only cues"},
                             {"O_PISO_02", "O_BALL", 13, "'O_BALL' cannot be used"},
                             {"pair x3", "pear x3", 13, "no phrase or cue 'pear'"},
                             {"pair x3", "pair x0", 13, "a count such as"},
                             {"pair x3", "pair x", 13, "a count such as"},
                             {"pair x3", "pair x33333333333", 13, "a count such as"},
                             {"phrase.pair", "phrase.hop = '.... ....'\nphrase.pair", 1, "one beat each"},
                             {"[[stretch]]", "[[stretch]]\nform = 'fast'", 12, "'fast' is not a form"},
                             {"rest x22", "rest x21", 11, "32 beats, not 31"},
                             {"rest x22", "rest x23", 19, "past the end"},
                             {".ww.", ".ww", 9, "four columns"},
                             {".###", ".##?", 17, "'?' is not in the legend"},
                             {".|.. .###", ".|..", 17, "equally long"},
                         });
}

TEST_F(Readers, WhatTwoFilesBothMakeIsRefused) {
  for (const std::string name : {kSheet, kRooms, kKit, kLevel}) {
    const std::string twin = replaced(name, ".toml", "_twin.toml");
    write(twin, kFiles.at(name));
    EXPECT_THAT([&] { load(); },
                ThrowsMessage<ContentError>(ContainsRegex("_twin.toml:[1-9].*(another|elsewhere)")));
    // Without this the next round would still find the earlier twin and could pass on its message,
    // with its own file unchecked.
    std::filesystem::remove(folder.path() / twin);
  }
}

class MangledFile : public Readers, public testing::WithParamInterface<const char*> {};

TEST_P(MangledFile, IsRefusedWithALineOrElseCanBePlayedAndSaved) {
  Rules rules = make_rules({}, {});
  NullHost nobody;
  Mangler mangler;
  int played = 0;
  for (int round = 0; round < Mangler::rounds(); ++round) {
    const std::string text = mangler.mangle(kFiles.at(GetParam()));
    SCOPED_TRACE(text);
    write(GetParam(), text);
    try {
      rules.resources = load().resources;
    } catch (const ContentError& error) {
      // A refusal must give a line from 1 up and at least one character of reason. An exception of
      // another type is not caught here and fails the test.
      ASSERT_THAT(error.what(), ContainsRegex("\\.toml:[1-9][0-9]*: ."));
      continue;
    }
    ++played;
    for (RoomId room : {R_TITLE, R_NIVEL_01_V1}) {
      Game game(rules), loaded(rules);
      game.enter(room, nobody);
      for (int i = 0; i < 5; ++i) game.step({}, nobody);
      // The second game never enters the room or steps, so its roster can come from the snapshot
      // alone.
      Snapshot(write_snapshot(game.world, game.progress)).restore(loaded.world, loaded.progress);
      ASSERT_TRUE(loaded.world.roster == game.world.roster);
    }
  }
  // Keeps the test from passing because nearly everything was refused: of 1000 rounds, more than
  // 20 must load.
  EXPECT_GT(played, Mangler::rounds() / 50);
}

INSTANTIATE_TEST_SUITE_P(Content, MangledFile, testing::Values(kSheet, kRooms, kKit, kLevel));

}  // namespace
}  // namespace rebote
