#include "platform/window_dialogs.h"

#include "platform/ad_card.h"

namespace rebote {
namespace {

// Nothing moves in a dialog, so it is drawn again only after an event, or after this long.
constexpr int kLongestWaitMs = 500;

}  // namespace

bool WindowDialogs::show_box(DialogBox::Kind kind, std::string_view text) {
  Painter& painter = window_->painter;
  painter.canvas.begin_frame();  // text is measured at the window's present size
  DialogBox box(kind, text, painter.lettering);
  return await_answer(box, [&] {
    painter.paint(*game_);
    box.draw(*content_, painter);
  });
}

void WindowDialogs::show_ad_card() {
  // It is dismissed just as a message is.
  DialogBox unseen(DialogBox::Kind::message, "", window_->painter.lettering);
  await_answer(unseen, [this] { draw_ad_card(*content_, window_->painter); });
}

bool WindowDialogs::await_answer(DialogBox& box, const std::function<void()>& draw) {
  Controls& controls = window_->controls;
  const Pose upright = {kViewCentre};
  // What was pressed before the dialog could be seen is no answer to it.
  window_->listen(upright);
  controls.forget();

  std::optional<bool> answer;
  while (!answer && !window_->closed()) {
    draw();
    window_->present();
    window_->rest(true);
    SDL_WaitEventTimeout(nullptr, kLongestWaitMs);

    for (SDL_Keycode key : window_->listen(upright)) {
      if (!answer) answer = box.take(key);
    }
    // A quick tap is a press and a release, which come one at a time.
    for (bool pressed = true; pressed && !answer;) {
      const Input input = controls.next_step();
      answer = box.take(input);
      pressed = input.has(Button::left, Edge::press);
    }
  }
  controls.forget();
  return answer.value_or(false);
}

}  // namespace rebote
