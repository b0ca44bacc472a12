// A message or a question on a panel, and the way the player answers it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/painter.h"

namespace rebote {

class DialogBox {
 public:
  enum class Kind { message, question };

  DialogBox(Kind kind, std::string_view text, Lettering& lettering);

  // Each returns the answer, once there is one.
  std::optional<bool> take(const Input& input);
  std::optional<bool> take(SDL_Keycode key);

  void draw(const Content& content, Painter& painter) const;

  // Where it stands, for a check that its words fit.
  const Caption& text() const { return text_; }
  const Box& panel() const { return panel_; }
  std::vector<Box> buttons() const {
    std::vector<Box> boxes;
    for (const Choice& choice : choices_) boxes.push_back(choice.box);
    return boxes;
  }

 private:
  struct Choice {
    std::string label;
    bool answer;
    SDL_Keycode key;
    Box box;
  };

  Caption text_;
  Box panel_;
  std::vector<Choice> choices_;
  std::size_t lit_;
  std::optional<Point> pointer_;
};

}  // namespace rebote
