// The ad service. With no ad network behind it, all it has to show is a card for the game itself.
#pragma once

#include <functional>

#include "platform/painter.h"

namespace rebote {

class CardAds : public Ads {
 public:
  // `show_card` returns when the player has closed the card.
  explicit CardAds(std::function<void()> show_card) : show_card_(std::move(show_card)) {}

  void initialise(std::string_view unit) override { has_unit_ = !unit.empty(); }
  void load() override { loaded_ = has_unit_; }
  // An ad is shown once for each load.
  void show() override;

 private:
  std::function<void()> show_card_;
  bool has_unit_ = false;
  bool loaded_ = false;
};

// A whole frame.
void draw_ad_card(const Content& content, Painter& painter);

}  // namespace rebote
