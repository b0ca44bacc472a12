/*
 * Checks the way from launch to the main menu, with and without a saved game, and the questions
 * asked on the way out or before the beta level. Most tests read the log of host calls, where
 * order counts: loading has to come before the first save, or reset progress would replace the
 * stored game. One test uses real file storage to carry progress from one game to the next.
 */
#include "frontend/screens.h"
#include "storage/file_storage.h"
#include "support/files.h"

namespace rebote {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Intro, OnlyTheMainMenuSavesAndNoTapGetsThereBeforeTheLoad) {
  Screens player;
  player.game.launch(player.host());
  EXPECT_THAT(player.take_events(), ElementsAre("ad:init", "ad:init"));
  // Taps as early and as often as it can; the limit ends the loop if the menu is never reached.
  for (int taps = 0; taps < kStepsPerSecond && player.room() != R_MENU_PRINCIPAL; ++taps) player.tap();
  ASSERT_EQ(player.room(), R_MENU_PRINCIPAL);
  EXPECT_EQ(player.outside.events.front(), "load:SAVED");
  EXPECT_EQ(player.outside.events.back(), "save:SAVED");

  for (RoomId room{}; !is_playable(room); room = after(room, 1)) {
    Screens visitor;
    // Enters through the game itself, because Screens::enter leaves no save in the log, as the
    // exit test below shows. The count is compared with a truth value: one save in the main menu,
    // none elsewhere.
    visitor.game.enter(room, visitor.host());
    EXPECT_EQ(std::ranges::count(visitor.outside.events, "save:SAVED"), room == R_MENU_PRINCIPAL) << room;
  }
}

TEST(Intro, ASavedGameGoesOnInTheMainMenuWithoutATap) {
  const TemporaryFolder folder;
  NullHost rest;
  FileStorage storage(folder.path(), rest.dialogs);
  const Host host = {rest.audio, rest.dialogs, storage, rest.web, rest.ads};
  // Each call builds a new Game, so only the files in the folder link the two launches. Two
  // seconds pass without input.
  const auto launch_and_wait = [&] {
    Game game(shipped_rules());
    game.launch(host);
    for (int i = 0; i < 2 * kStepsPerSecond; ++i) game.step({}, host);
    return game;
  };

  Game first = launch_and_wait();
  EXPECT_EQ(first.world.room, R_TITLE);
  first.progress.coin = 42;
  // Entering the main menu writes the save that the second launch finds.
  first.enter(R_MENU_PRINCIPAL, host);

  const Game second = launch_and_wait();
  EXPECT_EQ(second.world.room, R_MENU_PRINCIPAL);
  EXPECT_EQ(second.progress, first.progress);
  EXPECT_EQ(second.world.sounds.state(MENU_TIME_LEAPER), SoundState::sounding);
}

TEST(Intro, TheFirstRoomResetsTheProgressOnlyWhenTheGameStarts) {
  Screens player;
  player.game.progress = {.coin = 7, .interLoading = true};
  player.enter(R_LOADING);
  // Entering the room clears interLoading but keeps the coins; launch clears both.
  EXPECT_EQ(player.game.progress, Progress{.coin = 7});
  player.game.launch(player.host());
  EXPECT_EQ(player.game.progress, Progress{});
}

TEST(Questions, EachReleaseOfABackKeyAsksToExit) {
  for (Button key : {Button::escape, Button::backspace}) {
    Screens player;
    player.enter(R_MENU_PRINCIPAL);
    player.down(key);
    // Holding the key must ask nothing, however many steps pass; the question belongs to the
    // release.
    player.step(5);
    EXPECT_THAT(player.take_events(), IsEmpty());
    player.up(key);
    player.step();
    EXPECT_THAT(player.take_events(), ElementsAre("question:EXIT GAME?", "message::v"));
    EXPECT_FALSE(player.game.world.ended);

    player.outside.answer = true;
    player.tap(key);
    EXPECT_THAT(player.take_events(), ElementsAre("question:EXIT GAME?"));
    EXPECT_TRUE(player.game.world.ended);
  }
}

TEST(Questions, TheJokeComesBeforeTheBetaLevel) {
  Screens player;
  // In the order they appear. The last one follows only a refusal, so it is dropped before the
  // second run, where the answer is yes.
  std::vector<std::string> said = {"message:Eres muy cool 7u7", "message:( ͡° ͜ʖ ͡°)",
                                   "question:PLAY DODUDAZARE BETA?", "message:XD  GAY :v"};
  EXPECT_EQ(player.use(object348), kNowhere);
  EXPECT_EQ(player.take_events(), said);

  player.outside.answer = true;
  said.pop_back();
  EXPECT_EQ(player.use(object348), R_NIVEL_BETA_DEDE);
  EXPECT_EQ(player.take_events(), said);
}

}  // namespace
}  // namespace rebote
