#include <unistd.h>

#include <fstream>

#include "platform/ad_card.h"
#include "platform/browser.h"
#include "platform/dialog_box.h"
#include "platform/screen.h"
#include "support/playground.h"

namespace rebote {
namespace {

namespace fs = std::filesystem;

TEST(Browser, HandsOverWebAddressesUntouchedAndNothingElse) {
  const std::string opener = testing::TempDir() + "rebote-opener-" + std::to_string(getpid());
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|' \"$@\" >>\"$0.log\"\n";
  fs::permissions(opener, fs::perms::owner_all);

  Browser browser(opener);
  for (const char* refused : {"", "file:///etc/passwd", "--help", "/bin/sh", "javascript:http://x"}) {
    EXPECT_FALSE(browser.open(refused)) << refused;
  }
  EXPECT_TRUE(browser.open("https://example.org/?a=$(id);b='`id`'&c=*"));
  std::string log;
  std::getline(std::ifstream(opener + ".log"), log);
  EXPECT_EQ(log, "https://example.org/?a=$(id);b='`id`'&c=*|");
  fs::remove(opener);
  fs::remove(opener + ".log");
}

TEST(Browser, KnowsWhenThereIsNone) {
  EXPECT_FALSE(Browser("no-such-opener").open("https://example.org"));
  EXPECT_FALSE(Browser("false").open("https://example.org"));
}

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
