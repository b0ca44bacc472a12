// The words of one command, taken from left to right.
#pragma once

#include <stdexcept>
#include <string_view>

#include "runtime/input.h"

namespace rebote {

struct BadCommand : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Each of the takers throws BadCommand where the next word is not what it asks for.
class Words {
 public:
  explicit Words(std::string_view line);

  bool empty() const { return rest_.empty(); }
  // To be called before a command does anything, so that a bad one changes nothing.
  void finish() const;

  std::string_view word(std::string_view wanted);
  // All that is left, spaces included.
  std::string_view rest(std::string_view wanted);
  int integer(int least, int most);
  Point point();
  ClassId class_id();
  RoomId room();
  Button button();

 private:
  double coordinate();

  std::string_view rest_;
};

}  // namespace rebote
