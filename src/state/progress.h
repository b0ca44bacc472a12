// What the player has chosen and earned: the values that outlive every room.
#pragma once

#include <array>
#include <string>

namespace rebote {

inline constexpr int kLevelCount = 16;
inline constexpr int kLookCount = 9;
inline constexpr int kSkinSlotCount = 15;
// The death that brings an ad. The counter never rests on it.
inline constexpr int kDeathsToAd = 20;
// Far more than play can earn; the purse stops here and so cannot overflow.
inline constexpr int kFullPurse = 999'999'999;

// Slots are counted from 1 wherever they are shown or stored, and from 0 here.
struct Progress {
  std::array<int, kSkinSlotCount> player = first_looks();  // each form family's look, 1 to 9
  int coin = 0;
  int pacman = 0;  // how many levels are done
  std::array<bool, kLevelCount> lvl{};
  int deaths = 0;

  // Kept for the ad service; the game only writes them.
  std::string bannerId;
  bool useTestAds = false;
  bool bottomRight = false;
  bool interLoading = false;

  void earn(int coins) { coin = coins < kFullPurse - coin ? coin + coins : kFullPurse; }

  bool operator==(const Progress&) const = default;

 private:
  static constexpr std::array<int, kSkinSlotCount> first_looks() {
    std::array<int, kSkinSlotCount> looks{};
    looks.fill(1);
    return looks;
  }
};

}  // namespace rebote
