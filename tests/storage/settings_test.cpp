/*
 * Writes settings texts into a temporary folder, reads them back and checks both the values and
 * the problems told. The reader hands back the two side by side, so a bad file still yields
 * settings. The tests of the folders run in child processes, which set the environment, print to
 * standard error and leave, and that output is matched.
 */
#include <cstdlib>

#include "storage/folders.h"
#include "storage/settings_file.h"
#include "support/files.h"
#include "support/mangler.h"
#include "support/playground.h"

namespace rebote {
namespace {

using testing::ContainsRegex;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class SettingsTest : public testing::Test {
 protected:
  SettingsFile read(std::string_view text) {
    put_file(file, text);
    return read_settings(file);
  }

  TemporaryFolder folder;
  std::filesystem::path file = folder.path() / "settings.toml";
};

constexpr const char* kGood =
    "ad_unit = 'unit'\n\n[links]\nM_01 = \"https://a\" # one\n\nYT_05 = 'http://b'\n";

TEST_F(SettingsTest, TheExampleNamesEveryLinkAndChangesNothing) {
  const auto [settings, problems] = read_settings(REBOTE_SOURCE_DIR "/settings.example.toml");
  EXPECT_THAT(problems, IsEmpty());
  EXPECT_EQ(settings.ad_unit, "");
  // Each also passes on an empty container, so this count is what proves that the links were read.
  EXPECT_EQ(settings.links.size(), kLinkButtons.size());
  EXPECT_THAT(settings.links, Each(Pair(testing::_, "")));
}

TEST_F(SettingsTest, NoFileIsFineAndAnUnreadableOneIsTold) {
  EXPECT_THAT(read_settings(file).problems, IsEmpty());
  std::filesystem::create_directory(file);
  EXPECT_THAT(read_settings(file).problems, ElementsAre(HasSubstr("settings.toml: Is a directory")));
}

TEST_F(SettingsTest, ABadLineIsToldAndAllTheOthersAreRead) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"\n[links]", "volume = 3\n[links]", ":2: unknown key 'volume'"},
      {"\nYT", "O_BALL = 'http://c'\nYT", ":5: unknown key 'O_BALL'"},
      {"\nYT", "M_02 = 7\nYT", ":5: expected a text"},
      {"\nYT", "M_02 = https://c\nYT", ":5: "},
      {"\nYT", "M_02 = \"https://c\nYT", ":5: "},
      {"\nYT", "M_01 = 'https://again'\nYT", ":5: "},
      {"\nYT", "# caf\xe9 \nYT", ":5: "},
      {"b'\n", "b'\nM_02 = [\n\n", ":[78]: "},
  };
  for (const auto& [from, to, problem] : cases) {
    SCOPED_TRACE(to);
    const auto [settings, problems] = read(replaced(kGood, from, to));
    // One matcher means exactly one problem. The values below must survive every row, and a
    // repeated M_01 keeps its first address.
    EXPECT_THAT(problems, ElementsAre(ContainsRegex("settings.toml" + problem)));
    EXPECT_EQ(settings.ad_unit, "unit");
    EXPECT_THAT(settings.links, ElementsAre(Pair(M_01, "https://a"), Pair(YT_05, "http://b")));
  }
}

TEST_F(SettingsTest, TheFirstFewProblemsAreToldFromTheTop) {
  const auto [settings, problems] = read("volume = 3\nspeed = 4\n[links]\nM_01 = 5\nYT_01 = \"https://x\n");
  EXPECT_THAT(problems,
              ElementsAre(ContainsRegex(":1: unknown key 'volume'"), ContainsRegex(":2: unknown key 'speed'"),
                          ContainsRegex(":4: expected a text")));
}

TEST_F(SettingsTest, NoFileHoweverBadDoesHarm) {
  // 16,000 times "a." and a last "a" make one key of 16,001 parts.
  std::string deep;
  while (deep.size() < 32'000) deep += "a.";
  EXPECT_THAT(read(deep + "a = 1").problems, testing::SizeIs(1));

  Mangler mangler;
  for (int round = 0; round < Mangler::rounds(); ++round) {
    const auto [settings, problems] = read(mangler.mangle(kGood));
    ASSERT_THAT(problems, Each(ContainsRegex("settings.toml:[1-9][0-9]*: ."))) << contents_of(file);
    for (const auto& [button, address] : settings.links) ASSERT_TRUE(kLinkButtons.contains(button));
  }
}

// In a process of its own, because it changes the environment.
TEST(FoldersDeathTest, FollowTheVariablesUnlessTheyAreEmptyOrRelative) {
  // _Exit leaves the child at once, with no destructors or exit handlers run. What went to cerr is
  // already out.
  const auto print_with = [](const char* value) {
    setenv("HOME", "/home/ana", 1);
    setenv("XDG_DATA_HOME", value, 1);
    setenv("XDG_CONFIG_HOME", value, 1);
    std::cerr << save_folder().string() << ' ' << settings_path().string();
    std::_Exit(0);
  };
  EXPECT_EXIT(print_with("/x"), testing::ExitedWithCode(0), "^/x/rebote /x/rebote/settings.toml$");
  for (const char* value : {"", "here"}) {
    EXPECT_EXIT(print_with(value), testing::ExitedWithCode(0),
                "^/home/ana/.local/share/rebote /home/ana/.config/rebote/settings.toml$");
  }
}

TEST(FoldersDeathTest, AreShownByTheHomeFolderAndALongOneByItsEnd) {
  const auto print_shown = [] {
    setenv("HOME", "/home/ana", 1);
    // The second path shares the letters of the home folder but is not inside it, so it stays
    // whole. The third has 51 characters and is cut to three dots and its last 33, even in the
    // middle of a folder's name.
    for (const char* path : {"/home/ana/.config/rebote/settings.toml", "/home/anabel/rebote",
                             "/media/games/players/ana/saved/rebote/settings.toml"}) {
      std::cerr << shown_path(path) << '|';
    }
    std::_Exit(0);
  };
  EXPECT_EXIT(print_shown(), testing::ExitedWithCode(0),
              "^~/.config/rebote/settings.toml\\|/home/anabel/rebote\\|\\.\\.\\.rs/ana/saved/rebote/"
              "settings.toml\\|$");
}

}  // namespace
}  // namespace rebote
