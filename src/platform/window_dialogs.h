// What stops the game until the player has answered: messages, questions and the ad card.
#pragma once

#include "platform/dialog_box.h"
#include "platform/window.h"

namespace rebote {

// Once the window is closed, everything is answered with no at once, so that the step can end.
class WindowDialogs : public Dialogs {
 public:
  // All three must outlive it. The game is drawn behind the dialogs.
  WindowDialogs(Window& window, const Content& content, const Game& game)
      : window_(&window), content_(&content), game_(&game) {}

  void tell(std::string_view message) override { show_box(DialogBox::Kind::message, message); }
  bool ask(std::string_view question) override { return show_box(DialogBox::Kind::question, question); }
  void show_ad_card();

 private:
  bool show_box(DialogBox::Kind kind, std::string_view text);
  bool await_answer(DialogBox& box, const std::function<void()>& draw);

  Window* window_;
  const Content* content_;
  const Game* game_;
};

}  // namespace rebote
