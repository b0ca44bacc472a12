/*
 * Lays out a message or a question once, in the constructor, from the text outwards: its size,
 * then the panel, then the buttons. The two take() methods turn pointer and key input into an
 * answer and return nothing until there is one. They share `lit_`, the index of the choice that
 * Enter confirms and draw() highlights.
 */
#include "platform/dialog_box.h"

#include <algorithm>

namespace rebote {
namespace {

constexpr int kTextSizes[] = {34, 24, 19, 15, 12};
constexpr int kWidestText = 620;
constexpr double kTallestText = 290;
constexpr std::size_t kLongestLine = 80;
constexpr std::size_t kLongestExclamation = 30;  // what is longer is prose, and is set smaller

constexpr double kMargin = 34;
constexpr double kGap = 22;
constexpr double kNarrowestPanel = 400;
constexpr Box kButton = Box::centred(136, 52);
constexpr int kLabelSize = 24;

Caption fit_text(std::string_view text, Lettering& lettering) {
  Caption caption = {std::string(text)};
  // Goes from large to small and stops at the first size that is low enough; if none is, the
  // smallest stays. A text of more than 30 characters starts at 24.
  for (int size : kTextSizes | std::views::drop(text.size() > kLongestExclamation ? 1 : 0)) {
    caption.size = size;
    // A text that wraps takes its whole width, however short it is.
    caption.wrap = 0;
    // The width is measured unwrapped, which is why the wrap is reset for each size.
    if (text.size() > kLongestLine || lettering.measure(caption).width() > kWidestText)
      caption.wrap = kWidestText;
    if (lettering.measure(caption).height() <= kTallestText) break;
  }
  return caption;
}

}  // namespace

DialogBox::DialogBox(Kind kind, std::string_view text, Lettering& lettering)
    : text_(fit_text(text, lettering)) {
  const Box words = lettering.measure(text_);
  // Limits the panel's height to 290 + 22 + 52 + 68 = 432, however tall the words are.
  const double words_height = std::min(words.height(), kTallestText);
  panel_ = Box::centred(std::max(kNarrowestPanel, words.width() + 3 * kMargin),
                        words_height + kGap + kButton.height() + 2 * kMargin)
               .moved(kViewCentre.x, kViewCentre.y);
  text_.offset = {kViewCentre.x, panel_.top + kMargin + words_height / 2};

  const Box middle = kButton.moved(kViewCentre.x, panel_.bottom - kMargin - kButton.bottom);
  // Half a button and half a gap, 68 + 11 = 79 to each side, which leaves 22 between the two
  // buttons.
  const double aside = kButton.right + kGap / 2;
  if (kind == Kind::question) {
    choices_ = {{"YES", true, SDLK_y, middle.moved(-aside, 0)},
                {"NO", false, SDLK_n, middle.moved(aside, 0)}};
  } else {
    // A message answers false however it is closed.
    choices_ = {{"OK", false, SDLK_RETURN, middle}};
  }
  // The last choice is lit at first. In a question that is NO, so pressing Enter straight away
  // declines.
  lit_ = choices_.size() - 1;
}

std::optional<bool> DialogBox::take(const Input& input) {
  // On the first call there is no earlier place to compare with, so the pointer counts as unmoved.
  const Point pointer = input.pointer.on_screen;
  // A pointer that merely lies there leaves the choice to the keys.
  const bool pointing = pointer_.value_or(pointer) != pointer || input.held(Button::left);
  pointer_ = pointer;

  const bool tapped = input.has(Button::left, Edge::release);
  // A lone choice needs no aim: a tap anywhere gives its answer.
  if (tapped && choices_.size() == 1) return choices_.front().answer;
  for (std::size_t i = 0; i < choices_.size(); ++i) {
    const Choice& choice = choices_[i];
    if (!choice.box.contains(pointer)) continue;
    if (pointing) lit_ = i;
    // The press must have begun on the same button, so a finger that slides onto it chooses
    // nothing.
    if (tapped && choice.box.contains(input.hold_start.on_screen)) return choice.answer;
  }
  return std::nullopt;
}

std::optional<bool> DialogBox::take(SDL_Keycode key) {
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE) return choices_[lit_].answer;
  if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK) return false;
  if (key == SDLK_LEFT) lit_ = 0;
  if (key == SDLK_RIGHT) lit_ = choices_.size() - 1;
  // Wraps round from the last choice to the first.
  if (key == SDLK_TAB) lit_ = (lit_ + 1) % choices_.size();
  // Arrows and Tab get this far too, but match no choice's key, so they move the light without
  // answering.
  const auto chosen = std::ranges::find(choices_, key, &Choice::key);
  return chosen == choices_.end() ? std::nullopt : std::optional(chosen->answer);
}

void DialogBox::draw(const Content& content, Painter& painter) const {
  // Darkens the view first, so that the panel stands out from what was drawn before.
  painter.canvas.fill(kViewBox, {}, {kInk, 0.65});
  painter.gallery.draw_over(content.find_sprite("dialog_panel"), panel_);
  painter.lettering.draw(text_, {});
  for (std::size_t i = 0; i < choices_.size(); ++i) {
    const Box& box = choices_[i].box;
    painter.gallery.draw_over(content.find_sprite(i == lit_ ? "dialog_button_lit" : "dialog_button"), box);
    // The button's face is above its shaded lip.
    painter.lettering.draw({choices_[i].label, kLabelSize},
                           {box.left + kButton.right, box.top + kButton.bottom - 3});
  }
}

}  // namespace rebote
