// A game with something of everything that a snapshot holds.
#pragma once

#include "runtime/actor.h"
#include "support/playground.h"

namespace rebote {

// The shipped classes, and a level of the tests' own.
inline const Rules& busy_rules() {
  // Built once, at the first call, and shared from then on, so games made from it hold a reference
  // that stays valid.
  static const Rules rules = [] {
    Resources resources = shipped_content().resources;
    // Replaces one room and leaves the rest as shipped. The second caption has quotes, a line
    // break and letters beyond ASCII, which a text format must escape or carry through.
    resources.rooms[number(R_NIVEL_01_V1)] = {
        .background = 3,
        .placements = {{.id = O_BALL, .position = {200, 300}},
                       {.id = O_PISO_01, .position = {2000, 440}, .size = {4000, 40}},
                       {.id = O_PISO_02, .position = {900, 80}, .caption = 1, .flipped = true},
                       {.id = O_VACIO_27, .position = {700, 400}},
                       {.id = O_PARTY_05, .position = {400, 0}},
                       {.id = C_UFO, .position = {1500, 240}, .size = {40, 400}},
                       {.id = O_ENEMIGO_01, .position = {3000, 240}, .size = {40, 400}}},
        .captions = {{.text = "Go"}, {.text = "¡Olé!\n\"Go\"", .size = 30}},
    };
    return make_rules(std::move(resources), {});
  }();
  return rules;
}

struct BusyGame : Playground {
  BusyGame() : Playground(busy_rules()) {
    game.progress = {.coin = 535, .pacman = 1, .deaths = 7, .bannerId = "unit", .interLoading = true};
    game.progress.lvl[15] = true;
    game.progress.player[3] = 9;
    // Above the signed 64-bit range and too long for a double, so it survives only if stored as a
    // full unsigned number.
    game.world.random.state = 0xfedc'ba98'7654'3210;
    game.enter(R_NIVEL_01_V1, host());
    step(4);
    // Changed after the last step, so the snapshot catches them fresh. A third has no exact
    // decimal form and tests that no digit is lost.
    Stage stage(game.world, game.progress, host());
    stage.set_background(5);
    stage.set_view_angle(1.0 / 3);
    stage.show_effect(Effect::Kind::smoke, Effect::Size::large, from_rgb(0x123456), {0.1, -7});
  }
};

}  // namespace rebote
