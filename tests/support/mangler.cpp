/*
 * Damages a text by a few random edits, so that a reader can be tried on input that is nearly
 * right. Each edit picks a place and a word near it, then cuts, copies or overwrites bytes there
 * or swaps the whole word. All choices come from the mangler's own random numbers, so the texts
 * depend on the order of the calls.
 */
#include "support/mangler.h"

#include <cctype>
#include <cstdlib>

namespace rebote {
namespace {

constexpr std::string_view kAwkwardWords[] = {
    "",       "0",    "-1",    "0.5",   "17",  "65536", "2147483647", "-2147483648", "4294967297",
    "1e-320", "1e13", "1e308", "1e999", "nan", "inf",   "null",       "true",        "9223372036854775807",
    "[]",     "{}",   "\"\"",  "[[0]]", "${",  "${a}",  "../x",       "\\u0000",     "\xc3\xb1",
};

// Dots and signs count, so that -7.0 is one word. The cast is needed because isalnum is undefined
// for negative characters.
bool in_word(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
}

}  // namespace

int Mangler::rounds() {
  const char* asked = std::getenv("REBOTE_FUZZ_ROUNDS");
  // stoi throws if the variable does not start with a number.
  return asked ? std::stoi(asked) : 2000;
}

std::string Mangler::mangle(std::string text) {
  // One edit at least, and a further one with a chance of 1 in 3, which makes 1.5 on average.
  do {
    spoil(text);
  } while (below(3) == 0);
  return text;
}

std::string_view Mangler::any_word_of(std::string_view text) {
  // In "M_01 = 5", a start at 2 goes back to give M_01, and a start at 4 goes on to give 5. With
  // no word ahead the result can be empty, at the end of the text. The text must not be empty.
  std::size_t first = below(text.size());
  while (first < text.size() && !in_word(text[first])) ++first;
  while (first > 0 && in_word(text[first - 1])) --first;
  std::size_t end = first;
  while (end < text.size() && in_word(text[end])) ++end;
  return text.substr(first, end - first);
}

void Mangler::spoil(std::string& text) {
  if (text.empty()) return;
  const std::size_t at = below(text.size());
  const std::string_view word = any_word_of(text);
  const auto replace_word = [&](std::string_view with) {
    // The new word may be a view into this same text, so it is copied before the text changes.
    text.replace(word.data() - text.data(), word.size(), std::string(with));
  };
  // Mostly whole words, which get past the parser to the checks behind it.
  switch (below(12)) {
    case 0:
      return text.resize(at);
    case 1:
      return void(text[at] = static_cast<char>(below(256)));
    case 2:
      return void(text[at] = text[below(text.size())]);
    case 3:
      return void(text.erase(at, 1 + below(40)));
    case 4:
      return void(text.insert(at, text.substr(below(text.size()), 1 + below(40))));
    case 5:
    case 6:
    case 7:
      return replace_word(any_word_of(text));
    default:
      return replace_word(kAwkwardWords[below(std::size(kAwkwardWords))]);
  }
}

}  // namespace rebote
