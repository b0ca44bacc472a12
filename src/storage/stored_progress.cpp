/*
 * Writes the progress as a JSON object and reads it back with a check on each value. Both
 * functions must use the same keys. A missing key or a single bad value throws BadSnapshot, so no
 * half-read progress is returned.
 */
#include "storage/stored_progress.h"

namespace rebote {

nlohmann::json store_progress(const Progress& progress) {
  return {
      {"player", progress.player},
      {"coin", progress.coin},
      {"pacman", progress.pacman},
      {"lvl", progress.lvl},
      {"deaths", progress.deaths},
      {"bannerId", progress.bannerId},
      {"useTestAds", progress.useTestAds},
      {"bottomRight", progress.bottomRight},
      {"interLoading", progress.interLoading},
  };
}

// The limits are inclusive: coin may equal kFullPurse, but deaths must stay one below kDeathsToAd.
Progress restore_progress(Stored stored) {
  Progress progress = {
      .coin = stored["coin"].integer(0, kFullPurse),
      .pacman = stored["pacman"].integer(0, kLevelCount),
      .deaths = stored["deaths"].integer(0, kDeathsToAd - 1),
      .bannerId = stored["bannerId"].text(),
      .useTestAds = stored["useTestAds"].flag(),
      .bottomRight = stored["bottomRight"].flag(),
      .interLoading = stored["interLoading"].flag(),
  };
  // item() demands a list of exactly kSkinSlotCount, so a shorter or longer one is refused. Looks
  // count from 1, and a 0 is refused.
  for (int slot = 0; slot < kSkinSlotCount; ++slot) {
    progress.player[slot] = stored["player"].item(slot, kSkinSlotCount).integer(1, kLookCount);
  }
  for (int level = 0; level < kLevelCount; ++level) {
    progress.lvl[level] = stored["lvl"].item(level, kLevelCount).flag();
  }
  return progress;
}

}  // namespace rebote
