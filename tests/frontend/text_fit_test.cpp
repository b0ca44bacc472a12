// Every text that the game shows fits where it stands, as the real font sets it at the window's size.
//
// A text belongs to the smallest picture, drawn before it, that holds the point it is placed at: the key it
// labels, the well or tag it sits in, the card or page it is written on. Where a picture's field for words is
// smaller than its drawing (the plate of the heading's ribbon, the dark field of a page or card), the field
// counts. A glow, which turns, fades or adds light, holds no words, and neither do a level's own pieces,
// which pass behind the words over them. A text that no picture holds stands free, and the view is its
// container. Then each text
//   - lies wholly within its container, and within the view;
//   - overlaps no other text;
//   - and lies either wholly inside or wholly outside any picture that holds some text, so that it never runs
//     over the edge of a neighbouring key, well or panel.
// A picture that covers the whole view, as the veil of the pause menu does, hides all that was drawn before
// it.
//
// The menus are reached as a player reaches them. In a level the title and the hints travel with the pieces,
// so they are checked where the level places them: each must fit in the view's height and width, and no two
// may meet. The pause menu and the finish are checked in every level. Each message is checked on its dialog's
// panel.

#include <algorithm>
#include <deque>
#include <set>

#include "frontend/proofreader.h"
#include "frontend/screens.h"

namespace rebote {
namespace {

// The window sizes that the words are set at: the view's own, and larger ones, where hinting sets them a
// little differently.
constexpr std::pair<int, int> kWindows[] = {
    {kViewWidth, kViewHeight}, {1280, 720}, {1366, 768}, {1920, 1080}, {3840, 2160}};

// Every screen of the menus, as a player reaches them by tapping and by the back key: a new one who has
// opened nothing and answers no, or one who has opened everything and answers yes.
class Tour {
 public:
  explicit Tour(bool opened_all) {
    Screens player;
    player.game.launch(player.host());
    player.step(kStepsPerSecond - 1);
    if (opened_all) {
      player.outside.answer = true;
      player.game.progress.coin = 888;  // three wide digits in the purse
      player.game.progress.pacman = kLevelCount;
      player.game.progress.player.fill(0);
    }
    for (arrive(player); !waiting_.empty(); waiting_.pop_front()) {
      const Screens& here = waiting_.front();
      screens.push_back(here);
      for (const Instance& button : buttons_in_view(here.game.world)) {
        Screens next = here;
        next.point(middle(button.box()));
        next.tap();
        arrive(std::move(next));
      }
      Screens back = here;
      back.tap(Button::escape);
      arrive(std::move(back));
    }
  }

  std::vector<Screens> screens;
  std::set<std::string> messages;  // and questions

 private:
  void arrive(Screens player) {
    for (const std::string& event : player.take_events()) {
      for (std::string_view kind : {"message:", "question:"}) {
        if (event.starts_with(kind)) messages.insert(event.substr(kind.size()));
      }
    }
    if (is_playable(player.room()) || player.game.world.ended) return;
    player.step(kStepsToSettle);
    player.take_events();
    if (seen_.insert(screen_of(player.game.world)).second) waiting_.push_back(std::move(player));
  }

  std::set<Screen> seen_;
  std::deque<Screens> waiting_;
};

const Tour& tour(bool opened_all) {
  static const Tour first(false);
  static const Tour last(true);
  return opened_all ? last : first;
}

void expect_no_faults(const std::vector<std::string>& faults, RoomId room, const Proofreader& reader,
                      std::string_view when = "") {
  for (const std::string& fault : faults) {
    ADD_FAILURE() << name_of(room) << when << " at " << reader.window() << ": " << fault;
  }
}

TEST(TextFit, EveryTextOfEveryMenuScreenFitsWhereItStands) {
  for (const auto& [width, height] : kWindows) {
    Proofreader reader(width, height);
    // Both players see most screens alike, and each fault is told once.
    std::set<std::pair<RoomId, std::string>> told;
    for (bool opened_all : {false, true}) {
      for (const Screens& screen : tour(opened_all).screens) {
        reader.read(screen.game.world, screen.game.progress);
        for (const std::string& fault : reader.faults()) {
          if (told.emplace(screen.room(), fault).second) expect_no_faults({fault}, screen.room(), reader);
        }
      }
    }
  }
}

TEST(TextFit, EveryLevelsHintsAndTitlePauseMenuAndFinishFit) {
  std::deque<Proofreader> readers;  // which never moves them
  for (const auto& [width, height] : kWindows) readers.emplace_back(width, height);
  for (RoomId room = R_NIVEL_01_V1; number(room) < kRoomCount; room = after(room, 1)) {
    Screens level;
    level.enter(room);
    level.step();

    Screens paused = level;
    paused.point(paused.the(kLevelMusicObjects).position);
    paused.tap();

    // The title and the hints have long gone by at the finish.
    Screens finished = level;
    const std::vector<Instance> lines = finished.all(kFinishLines);
    if (!lines.empty()) {
      finished.put(lines.front().id, finished.the(O_BALL).position);
      finished.step(2);
    }

    for (Proofreader& reader : readers) {
      expect_no_faults(reader.travelling_faults(level.game.world), room, reader);
      reader.read(paused.game.world, paused.game.progress);
      expect_no_faults(reader.faults(), room, reader, " paused");
      if (lines.empty()) continue;
      reader.read(finished.game.world, finished.game.progress, {O_VACIO_01});
      expect_no_faults(reader.faults(), room, reader, " finished");
    }
  }
}

TEST(TextFit, EveryMessageFitsItsDialog) {
  // Besides what a player can be told by tapping, the longest of what the saves and settings can tell.
  std::set<std::string> messages = {
      "The saved game is damaged. It is kept as /home/someone/.local/share/rebote/SAVED.aside-1. The one "
      "before "
      "it is used.",
      "The game could not be saved in /home/someone/.local/share/rebote (No space left on device). You can "
      "play "
      "on.",
      "/home/someone/.config/rebote/settings.toml:1: unknown key 'volume'\n"
      "/home/someone/.config/rebote/settings.toml:2: unknown key 'speed'\n"
      "/home/someone/.config/rebote/settings.toml:4: expected a text",
      "No audio device was found, so the game will be silent.",
      "No browser could be opened for this link.",
      "This link is not an http or https address.",
  };
  for (bool opened_all : {false, true})
    messages.insert(tour(opened_all).messages.begin(), tour(opened_all).messages.end());
  for (const auto& [width, height] : kWindows) {
    Proofreader reader(width, height);
    for (const std::string& message : messages) {
      for (bool question : {false, true}) {
        for (const std::string& fault : reader.dialog_faults(message, question)) {
          ADD_FAILURE() << "a " << (question ? "question" : "message") << " at " << reader.window() << ": "
                        << fault;
        }
      }
    }
  }
}

}  // namespace
}  // namespace rebote
