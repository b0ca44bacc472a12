/*
 * Collects every part's definitions into one set of rules, and drives a Game by building a Stage
 * around its world and progress for the length of a single call. Whatever must last until the next
 * step therefore belongs in the Game.
 */
#include "game/game.h"

#include "forms/forms.h"
#include "frontend/frontend.h"
#include "pause/pause.h"
#include "pieces/pieces.h"
#include "runtime/frame.h"
#include "scroll/scroll.h"
#include "state/state.h"
#include "themes/themes.h"

namespace rebote {

Rules make_rules(Resources resources, const Settings& settings) {
  Classes classes;
  define_state(classes, settings);
  define_scroll(classes);
  define_forms(classes);
  define_pieces(classes);
  define_themes(classes);
  define_pause(classes);
  define_frontend(classes, settings);
  return {std::move(classes), std::move(resources)};
}

void Game::launch(const Host& host) {
  Stage stage(world, progress, host);
  start_game(stage);
}

void Game::enter(RoomId room, const Host& host) {
  Stage stage(world, progress, host);
  // The room's number is its index, so resources.rooms must keep the order of the room ids.
  enter_room(stage, room, world.rules->resources.rooms[number(room)]);
}

void Game::step(const Input& input, const Host& host) {
  Stage stage(world, progress, host, input);
  run_step(stage);
}

}  // namespace rebote
