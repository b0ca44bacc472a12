/*
 * Drives the game by text commands and checks the answers, the last test through the program
 * itself. Commands such as down, point and answer set up input, and step lets the game act on it.
 * Asking for the state also takes the waiting events away, so the order of the calls decides which
 * events a test gets to see.
 */
#include "drive/driver.h"

#include <nlohmann/json.hpp>

#include "support/files.h"
#include "support/playground.h"

namespace rebote {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Runs lines that must all be good, and gives the last answer.
json run(Driver& driver, std::initializer_list<std::string_view> lines) {
  json answer;
  for (std::string_view line : lines) {
    // Blank lines and comments are answered with an empty string, which is not JSON and would
    // throw here, so they cannot be passed to this function.
    answer = json::parse(driver.run(line));
    EXPECT_FALSE(answer.contains("error")) << line << ": " << answer;
  }
  return answer;
}

std::vector<std::string> events(Driver& driver) { return run(driver, {"state"})["events"]; }

TEST(Driver, StartsAsAtLaunchAndTellsEachEventOnce) {
  Driver driver(shipped_content());
  EXPECT_EQ(run(driver, {"state"}), json::parse(R"({
    "room": "R_LOADING", "ended": false, "coin": 0, "pacman": 0, "deaths": 0,
    "lvl": [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0], "player": [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1],
    "background": )" + std::to_string(driver.game().world.room_data().background) +
                                                R"(, "view_angle": 0,
    "playing": [], "paused": [], "events": ["ad:init", "ad:init"]})"));
  EXPECT_THAT(events(driver), ElementsAre());
  for (const char* line : {"", " \t\r", "# step", "  #step"}) EXPECT_EQ(driver.run(line), "");
  EXPECT_EQ(driver.run("step 0\r"), "{}");
}

TEST(Driver, ABadCommandChangesNothing) {
  Driver driver(shipped_content());
  const Game before = driver.game();
  // Several of these are good up to their last word: the bad second name after blank must be found
  // before the room is touched. Others sit just outside a range, as lvl.0 and lvl.17 do around the
  // slots 1 to 16. And 65650 is 65536 + 114, so cut to 16 bits it would pass for the ball, whose
  // number is 114.
  for (const char* line : {"jump",
                           "\xff",
                           "room",
                           "room R_NOWHERE",
                           "room R_TITLE now",
                           "blank O_BALL O_NOTHING",
                           "put 1023 0 0",
                           "put 65650 0 0",
                           "put O_BALL 0",
                           "put O_BALL 0 nan",
                           "put O_BALL 0 0 5",
                           "put O_BALL 0 0 5 -5",
                           "point 1 2 3",
                           "down middle",
                           "answer maybe",
                           "step -1",
                           "step 1.5",
                           "step 1 1",
                           "set coin -1",
                           "set coin 5 5",
                           "set lvl.0 1",
                           "set lvl.17 1",
                           "set lvl.1 2",
                           "set player.16 1",
                           "set lives 1",
                           "list O_NOTHING",
                           "state now",
                           "shot",
                           "shot /dev/null/shot.png"}) {
    EXPECT_THAT(driver.run(line), StartsWith("{\"error\":\"")) << line;
    EXPECT_TRUE(driver.game() == before) << line;
  }
}

TEST(Driver, ABallLandsOnTheRectangleThatWasPutAndJumpsAtTheNextStep) {
  Driver driver(shipped_content());
  // The command takes left, top, width and height, and the box gives left, top, right and bottom:
  // -50 + 9000 = 8950 and 400 + 30.5 = 430.5.
  EXPECT_EQ(run(driver, {"blank", "put O_PISO_01 -50 400 9000 30.5"})["box"], json({-50, 400, 8950, 430.5}));
  EXPECT_EQ(run(driver, {"put O_PARTICULA_01 10 20 5 5"})["box"], json({10, 20, 15, 25}));
  EXPECT_EQ(run(driver, {"put 114 200 300"})["class"], "O_BALL");

  // The button goes down after the 30 steps, so the ball still rests in this list. The jump shows
  // after the next step, as a negative speed, which is upwards.
  const json resting = run(driver, {"step 30", "down left", "list O_BALL"})["instances"];
  ASSERT_EQ(resting.size(), 1);
  EXPECT_NEAR(resting[0]["box"][3].get<double>(), 400, 1);
  EXPECT_EQ(resting[0]["vspeed"], 0);
  EXPECT_LT(run(driver, {"step", "list 114"})["instances"][0]["vspeed"], 0);
}

TEST(Driver, SetsSlotsCountedFromOne) {
  Driver driver(shipped_content());
  const json state =
      run(driver, {"set coin 7", "set pacman 3", "set deaths 19", "set lvl.16 1", "set player.1 9", "state"});
  EXPECT_EQ(json({state["coin"], state["pacman"], state["deaths"], state["lvl"][15], state["player"][0]}),
            json({7, 3, 19, 1, 9}));
}

TEST(Driver, ItsFolderHoldsTheSettingsAndTheProgressForTheNextLaunch) {
  const TemporaryFolder folder;
  // The unknown key is reported as an event, but the link beside it must still work.
  put_file(folder.path() / "settings.toml", "tempo = 3\nlinks.M_01 = 'https://a'");
  {
    // The block ends this driver before another one opens the same folder.
    Driver driver(shipped_content(), folder.path());
    EXPECT_THAT(events(driver), ElementsAre(HasSubstr(":1: unknown key"), "ad:init", "ad:init"));
    run(driver, {"blank", "put M_01 300 200 10 10", "point 305 205", "down left", "up left", "step 2"});
    EXPECT_THAT(events(driver), ElementsAre("url:https://a"));
    run(driver, {"set coin 42", "room R_MENU_PRINCIPAL"});
  }
  Driver again(shipped_content(), folder.path());
  const json state = run(again, {"step 150", "state"});
  EXPECT_EQ(state["room"], "R_MENU_PRINCIPAL");
  EXPECT_EQ(state["coin"], 42);

  Driver elsewhere(shipped_content());
  EXPECT_EQ(run(elsewhere, {"step 150", "state"})["coin"], 0);
}

TEST(Driver, AQuestionTakesTheQueuedAnswerOrElseNo) {
  Driver driver(shipped_content());
  // Reading the state here uses up the events of the launch, so that the next list holds those of
  // the question alone.
  run(driver, {"blank object291", "state"});
  const auto press_escape = [&] { return run(driver, {"down escape", "up escape", "step 2", "state"}); };
  const json refused = press_escape();
  EXPECT_THAT(refused["events"].get<std::vector<std::string>>(),
              ElementsAre("question:EXIT GAME?", "message::v"));
  EXPECT_EQ(refused["ended"], false);
  // The answer has to be queued before the question comes up. The first question found none
  // waiting, which counted as no.
  run(driver, {"answer yes"});
  EXPECT_EQ(press_escape()["ended"], true);
}

TEST(Driver, AShotIsAPngThatShowsTheGame) {
  const TemporaryFolder folder;
  const std::string file = folder.path() / "a shot.png";
  Driver driver(shipped_content());
  run(driver, {"blank", "shot " + file});
  const std::string empty = contents_of(file);
  EXPECT_THAT(empty, StartsWith("\x89PNG"));
  run(driver, {"put O_BALL 200 200", "shot " + file});
  EXPECT_TRUE(contents_of(file) != empty);
}

TEST(Driver, TheProgramAnswersEachCommandWithALine) {
  const TemporaryFolder folder;
  const std::string out = folder.path() / "out";
  // The last line comes without a line break, and fly must still be answered. Of the five lines,
  // the empty one and the comment give no output.
  const std::string command = "printf 'blank\\n\\n# no\\nlist\\nfly' | '" REBOTE_DRIVE "' --seed 3 >" + out;
  // The status is that of the program, the last command in the pipe, so a refused command must not
  // make it fail.
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(contents_of(out), "{}\n{\"instances\":[]}\n{\"error\":\"'fly' is not a command\"}\n");
}

}  // namespace
}  // namespace rebote
