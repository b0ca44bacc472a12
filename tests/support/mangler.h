// Spoils a good text at random, the same way in every run, to try a reader on.
#pragma once

#include <string>
#include <string_view>

#include "runtime/world.h"

namespace rebote {

class Mangler {
 public:
  // The rounds of a short run. REBOTE_FUZZ_ROUNDS asks for a longer one.
  static int rounds();

  std::string mangle(std::string text);

 private:
  std::size_t below(std::size_t limit) { return static_cast<std::size_t>(random_.below(limit)); }
  std::string_view any_word_of(std::string_view text);
  void spoil(std::string& text);

  Random random_;
};

}  // namespace rebote
