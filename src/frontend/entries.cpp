/*
 * Ties each entrance button to the room it opens, by one pass over a table. Rows without a price
 * lead straight in when the button is released, and the others go through gate, which looks at the
 * purse at that moment and answers a short one with a message. Adding an entrance takes only a
 * row, provided the button's class and the room exist.
 */
#include "frontend/entries.h"

#include <string>

#include "catalog/classes.h"
#include "catalog/rooms.h"
#include "frontend/buttons.h"
#include "runtime/handlers.h"
#include "state/progress.h"

namespace rebote {
namespace {

struct Entry {
  ClassId button;
  RoomId room;
  // Zero means that there is no gate.
  int coins = 0;  // that the purse must hold
};

// A room may stand in several rows: R_NIVEL_06_V2 opens freely through ENTRA_NIVEL_06_V2, but
// through ENTRA_NIVEL_12 only with 100 coins.
constexpr Entry kEntries[] = {
    {ENTRA_NIVEL_01, R_NIVEL_01_V1},
    {ENTRA_NIVEL_02_V1, R_NIVEL_02_V1},
    {ENTRA_NIVEL_03_V1, R_NIVEL_03_V1},
    {ENTRA_NIVEL_04_V1, R_NIVEL_04_V1},
    {ENTRA_NIVEL_06_V1, R_NIVEL_06_V1},
    {ENTRA_NIVEL_07_V1, R_NIVEL_07_V1},
    {ENTRA_NIVEL_08_V1, R_NIVEL_08_V1},
    {ENTRA_NIVEL_09_V1, R_NIVEL_09_V1},
    {ENTRA_NIVEL_01_V2, R_NIVEL_01_V2},
    {ENTRA_NIVEL_02_V2, R_NIVEL_02_V2},
    {ENTRA_NIVEL_03_V2, R_NIVEL_03_V2},
    {ENTRA_NIVEL_04_V2, R_NIVEL_04_V2},
    {ENTRA_NIVEL_06_V2, R_NIVEL_06_V2},
    {ENTRA_NIVEL_07_V2, R_NIVEL_07_V2},
    {ENTRA_NIVEL_08_V2, R_NIVEL_08_V2},
    {ENTRA_NIVEL_09_V2, R_NIVEL_09_V2},
    {ENTRA_NIVEL_10_V2, R_NIVEL_10_V2},

    // These two are crossed and the extras are shifted by one. The pages place them by where they lead.
    {ENTRA_NIVEL_05_V1, R_NIVEL_05_V2},
    {ENTRA_NIVEL_05_V2, R_NIVEL_05_V1},
    {ENTRA_NIVEL_EXTRA_01, R_NIVEL_METAL_05},
    {ENTRA_NIVEL_EXTRA_02, R_NIVEL_METAL_01},
    {ENTRA_NIVEL_EXTRA_03, R_NIVEL_METAL_02},
    {ENTRA_NIVEL_EXTRA_04, R_NIVEL_METAL_03},
    {ENTRA_NIVEL_EXTRA_05, R_NIVEL_METAL_04},

    {ENTRA_NIVEL_12, R_NIVEL_06_V2, 100},
    {ENTRA_NIVEL_13, R_NIVEL_07_V2, 100},
    {ENTRA_NIVEL_14, R_NIVEL_08_V2, 200},
    {ENTRA_NIVEL_15, R_NIVEL_09_V2, 200},
    {ENTRA_NIVEL_16, R_NIVEL_10_V2, 300},

    {ENTRA_C_BOLA, R_BOLAS},
    {ENTRA_C_BALL_GRAVITY, R_BOLAS_DE_GRAVEDAD},
    {ENTRA_C_UFO, R_UFOS},
    {ENTRA_C_NAVE, R_NAVE},
    {ENTRA_C_WAVE, R_WAVES},
    {ENTRA_C_ROBOT, R_ROBOT},
    {ENTRA_C_TELEP_Y_CITUS, R_TELEP},
    {ENTRA_C_ARA_A, R_ARANA},
};

// A row with 200 coins refuses a purse of 199 with "200 COINS :D" and lets in one of 200.
Handler enter(const Entry& entry) {
  if (entry.coins == 0) return go_to(entry.room);
  return gate(&Progress::coin, entry.coins, entry.room, std::to_string(entry.coins) + " COINS :D");
}

}  // namespace

void define_entries(Classes& classes) {
  for (const Entry& entry : kEntries) classes.define(entry.button).on(kReleaseOver, enter(entry));
}

}  // namespace rebote
