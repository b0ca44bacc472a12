/*
 * Passes ad requests to the host's service and counts deaths to decide when to make them.
 */
#include "state/ads.h"

#include "state/progress.h"

namespace rebote {
namespace {

constexpr int kDeathsBetweenAds = 13;

}  // namespace

void load_ad(Stage& stage) {
  stage.host.ads.load();
  stage.progress.interLoading = true;
}

void show_ad(Stage& stage) { stage.host.ads.show(); }

void count_death(Stage& stage) {
  if (++stage.progress.deaths != kDeathsToAd) return;
  // 20 becomes 7, so 13 further deaths reach 20 again.
  stage.progress.deaths -= kDeathsBetweenAds;
  load_ad(stage);
  show_ad(stage);
}

}  // namespace rebote
