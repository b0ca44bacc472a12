/*
 * Shows the card at most once for each load, and draws it as one complete frame.
 */
#include "platform/ad_card.h"

#include <utility>

namespace rebote {
namespace {

constexpr int kBackground = 3;

}  // namespace

void CardAds::show() {
  // The flag is cleared before the card opens, so a second show() in the meantime does nothing and
  // a load() made then is kept.
  if (std::exchange(loaded_, false)) show_card_();
}

void draw_ad_card(const Content& content, Painter& painter) {
  painter.canvas.begin_frame();
  painter.gallery.draw(content.background(kBackground), {});
  // The panel spans 110 to 350 in height, so the captions at 88 and 392 stand clear above and
  // below it.
  painter.gallery.draw_over(content.find_sprite("dialog_panel"), {127, 110, 727, 350});
  painter.gallery.draw(content.find_sprite("window_icon"), {.pose = {{255, 230}, -6, 2.2}});

  const Caption lines[] = {
      {.text = "ADVERTISEMENT", .size = 16, .offset = {kViewCentre.x, 88}},
      {.text = "REBOTE", .size = 76, .colour = kMarigold, .offset = {360, 196}, .align = Align::left},
      {.text = "One touch, one song,\none more try.", .size = 26, .offset = {362, 272}, .align = Align::left},
      {.text = "Tap to close", .size = 24, .offset = {kViewCentre.x, 392}},
  };
  for (const Caption& line : lines) painter.lettering.draw(line, {});
}

}  // namespace rebote
