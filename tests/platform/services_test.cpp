/*
 * Tries out what lies around the game itself: handing a web address to another program, showing an
 * ad card once it is loaded, and asking a question that a tap or a key answers. The browser tests
 * write small shell scripts as openers and poll for what those do, since they run as processes of
 * their own. The dialog tests feed a box with steps from an InputQueue or with key codes.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "platform/ad_card.h"
#include "platform/browser.h"
#include "platform/dialog_box.h"
#include "platform/screen.h"
#include "support/playground.h"

namespace rebote {
namespace {

namespace fs = std::filesystem;

// An opener is a script of the test's own, started as the desktop's would be.
class BrowserTest : public testing::Test {
 protected:
  std::string opener(const std::string& body) {
    // Numbered by the openers made so far, so a second one in the same test does not replace the
    // first.
    const std::string path = folder_ + "opener-" + std::to_string(files_.size());
    // The stream is a temporary and closes at the end of the statement, so the script is complete
    // before it is started.
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
    files_.push_back(path);
    return path;
  }

  // For what another process does in its own time; far longer than it needs.
  static void wait_until(const std::function<bool()>& done) {
    // Gives up after 2000 waits of 5 ms, about ten seconds, without failing; the caller has to
    // check the outcome.
    for (int tries = 0; tries < 2000 && !done(); ++tries) usleep(5000);
  }

  void TearDown() override { fs::remove_all(folder_); }

  const std::string folder_ = [] {
    // The process number keeps test runs at the same time out of each other's folders.
    const std::string folder = testing::TempDir() + "rebote-browser-" + std::to_string(getpid()) + "/";
    fs::create_directories(folder);
    return folder;
  }();
  std::vector<std::string> files_;
};

TEST_F(BrowserTest, HandsOverWebAddressesUntouchedAndNothingElse) {
  // Ends each argument with a bar, so an address that a shell had split or expanded would show in
  // the log beside the script.
  Browser browser(opener(R"(printf '%s|' "$@" >>"$0.log")"));
  for (const char* refused : {"", "file:///etc/passwd", "--help", "/bin/sh", "javascript:http://x"}) {
    EXPECT_FALSE(browser.open(refused)) << refused;
  }
  EXPECT_TRUE(browser.open("https://example.org/?a=$(id);b='`id`'&c=*"));
  std::string log;
  // The log can be seen before it is fully written, so it is opened anew at each try until the
  // closing bar is there.
  wait_until([&] { return std::getline(std::ifstream(files_[0] + ".log"), log) && log.ends_with('|'); });
  EXPECT_EQ(log, "https://example.org/?a=$(id);b='`id`'&c=*|");
  EXPECT_FALSE(browser.any_failed());
}

TEST_F(BrowserTest, AMissingOpenerIsKnownAtOnceAndAFailingOneOnlyAfterwards) {
  EXPECT_FALSE(Browser("no-such-opener").open("https://example.org"));

  // The command `false` starts well and then exits with 1, so open succeeds and the failure can
  // only come later.
  Browser browser("false");
  ASSERT_TRUE(browser.open("https://example.org"));
  wait_until([&] { return browser.any_failed(); });
  // Told once, however often it is asked.
  EXPECT_FALSE(browser.any_failed());
}

TEST_F(BrowserTest, AnOpenerThatLingersHoldsNothingUp) {
  // It lasts until the test lets it go, so `open` must not wait for it to end.
  const std::string gate = folder_ + "gate";
  // Reading from a pipe without a writer blocks, which keeps the script alive for as long as the
  // test likes.
  ASSERT_EQ(mkfifo(gate.c_str(), 0600), 0);
  Browser browser(opener("read line <" + gate + "; exit 3"));
  ASSERT_TRUE(browser.open("https://example.org/slow"));
  EXPECT_FALSE(browser.any_failed());

  std::ofstream(gate) << "go\n";
  bool failed = false;
  // The answer is kept because asking uses it up: a second call after the wait would say false.
  wait_until([&] { return failed = browser.any_failed(); });
  EXPECT_TRUE(failed);
}

// A load before there is a unit does not count later, so the first show after the second
// initialise still does nothing. One load then pays for one show.
TEST(CardAds, ShowOnceForEachLoadAndNeverWithoutAUnit) {
  int shown = 0;
  CardAds ads([&] { ++shown; });
  ads.initialise("");
  ads.load();
  ads.show();
  ads.initialise("unit");
  ads.show();
  EXPECT_EQ(shown, 0);
  ads.load();
  ads.show();
  ads.show();
  EXPECT_EQ(shown, 1);
}

class DialogBoxTest : public testing::Test {
 protected:
  DialogBox box(DialogBox::Kind kind) { return {kind, "EXIT GAME?", painter_.lettering}; }

  // The box is taken by value, so each drag starts from an untouched one. Press and release are
  // dealt in separate steps, and the press alone must not answer.
  static std::optional<bool> drag(DialogBox box, Point from, Point to) {
    InputQueue queue;
    queue.point(Pointer::at(from));
    queue.set(Button::left, true);
    EXPECT_EQ(box.take(queue.next_step()), std::nullopt);
    queue.point(Pointer::at(to));
    queue.set(Button::left, false);
    return box.take(queue.next_step());
  }

 private:
  Screen screen_{Screen::Mode::offscreen, kViewWidth, kViewHeight};
  Painter painter_{shipped_content(), screen_.renderer()};
};

TEST_F(DialogBoxTest, IsAnsweredByATapThatBeginsAndEndsOnOneButton) {
  constexpr Point kYes = {350, 272};
  constexpr Point kNo = {505, 272};
  constexpr Point kElsewhere = {20, 20};
  const DialogBox question = box(DialogBox::Kind::question);
  EXPECT_EQ(drag(question, kYes, kYes), true);
  EXPECT_EQ(drag(question, kNo, kNo), false);
  EXPECT_EQ(drag(question, kNo, kYes), std::nullopt);
  EXPECT_EQ(drag(question, kElsewhere, kElsewhere), std::nullopt);
  EXPECT_TRUE(drag(box(DialogBox::Kind::message), kElsewhere, kElsewhere).has_value());
}

TEST_F(DialogBoxTest, IsAnsweredByKeys) {
  // The question starts on No, so Return alone gives false, and Left or Tab moves to Yes first.
  // Escape means No even with Yes chosen. What the last key returns is the answer compared.
  const std::pair<std::vector<SDL_Keycode>, std::optional<bool>> kCases[] = {
      {{SDLK_RETURN}, false}, {{SDLK_LEFT, SDLK_RETURN}, true},  {{SDLK_TAB, SDLK_SPACE}, true},
      {{SDLK_y}, true},       {{SDLK_LEFT, SDLK_ESCAPE}, false}, {{SDLK_UP}, std::nullopt},
  };
  for (const auto& [keys, expected] : kCases) {
    DialogBox question = box(DialogBox::Kind::question);
    std::optional<bool> answer;
    for (SDL_Keycode key : keys) answer = question.take(key);
    EXPECT_EQ(answer, expected) << SDL_GetKeyName(keys.back());
  }
}

}  // namespace
}  // namespace rebote
