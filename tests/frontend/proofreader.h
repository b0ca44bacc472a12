// Reads the words of a screen as the real font sets them in an unseen window, and tells which do not fit.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"

namespace rebote {

class Proofreader {
 public:
  Proofreader(int width, int height);
  ~Proofreader();

  // As "854 x 480".
  const std::string& window() const { return window_; }

  // Takes in the texts and pictures of a screen as they would be drawn, but for the classes left out.
  void read(const World& world, const Progress& progress, const ClassSet& left_out = {});
  // What is wrong with the screen last read, a line for each fault.
  std::vector<std::string> faults() const;
  // What is wrong with the texts that travel with a level, wherever it has placed them: each must fit in the
  // view as it passes, and no two may meet.
  std::vector<std::string> travelling_faults(const World& world);

  // The box that a caption takes, its outline included, around the point it belongs to.
  Box measure(const Caption& caption);
  // What is wrong with a dialog that shows this.
  std::vector<std::string> dialog_faults(std::string_view message, bool question);

 private:
  struct Picture {
    std::string name;
    Box box;
  };
  struct Text {
    std::string words;
    Box box;
    const Picture* holder;  // none for a text that stands free
  };
  struct Window;

  void add_pictures(const World& world, const Instance& instance, SpriteId sprite, double zoom);
  void add_text(const std::string& words, const Box& box, Point anchor);

  std::unique_ptr<Window> unseen_;
  std::string window_;
  std::vector<Text> texts_;
  std::vector<std::unique_ptr<Picture>> pictures_;
  std::vector<const Picture*> holders_;  // the pictures that hold a text
};

}  // namespace rebote
