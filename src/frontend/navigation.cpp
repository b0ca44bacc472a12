/*
 * Wires the buttons and hidden objects that move the player between rooms. The buttons with a
 * pressed look come from one local table, which pairs that look with an action, while the intro
 * and the other buttons are defined one by one. Moves are either by name, through go_to, or
 * relative, through next_room and previous_room, which depend on the order of the rooms.
 */
#include "frontend/navigation.h"

#include "catalog/classes.h"
#include "catalog/rooms.h"
#include "frontend/buttons.h"
#include "runtime/handlers.h"

namespace rebote {
namespace {

// Also worn by O_NIVEL_INICIO, whose action is a named room rather than one step on.
constexpr ButtonLook kNextLevel = {S_NETX_ROOM, sprite518, kArrowShape};
constexpr ButtonLook kPreviousLevel = {S_ANTERIOR_ROOM, sprite517, kArrowShape};
constexpr Box kRoundButtonShape = Box::centred(64, 64);
constexpr ButtonLook kHome = {sprite399, sprite506, kRoundButtonShape};

void next_room(Actor self) { self.stage().go_on(1); }
void previous_room(Actor self) { self.stage().go_on(-1); }

void ask_to_exit(Actor self) {
  Stage& stage = self.stage();
  // A yes ends the game and skips the message below, which answers a no.
  if (stage.host.dialogs.ask("EXIT GAME?")) return stage.end_game();
  stage.host.dialogs.tell(":v");
}

void offer_beta_level(Actor self) {
  Dialogs& dialogs = self.stage().host.dialogs;
  dialogs.tell("Eres muy cool 7u7");
  dialogs.tell("( \u0361\u00b0 \u035c\u0296 \u0361\u00b0)");
  // Again only a yes leaves; a no gets the last message and stays in the room.
  if (dialogs.ask("PLAY DODUDAZARE BETA?")) return self.stage().go_to(R_NIVEL_BETA_DEDE);
  dialogs.tell("XD  GAY :v");
}

void define_intro(Classes& classes) {
  // Two ways through: this class moves on by itself when its animation ends, while object287 turns
  // into object288 and waits for a tap.
  classes.define(S_CARGANDO_ANIMACION).on(Moment::animation_end, next_room);
  classes.define(object287).on(Moment::animation_end, become(object288));
  // Wherever it stands in the view, a tap anywhere is over it.
  classes.define(object288).shape(Box::centred(2 * kViewWidth, 2 * kViewHeight)).on(kReleaseOver, next_room);
}

void define_pressable_buttons(Classes& classes) {
  const struct {
    ClassId id;
    ButtonLook look;
    Rebound rebound;
    Handler action;
  } buttons[] = {
      {SUIENTE_ROOM, kRightArrow, Rebound::every_step, next_room},
      {ANTERIOR_ROOM, kLeftArrow, Rebound::on_release, previous_room},
      {O_NEXT_ROOM, kNextLevel, Rebound::on_release, next_room},
      {O_ANTERIOR_ROOM, kPreviousLevel, Rebound::on_release, previous_room},
      {O_NIVEL_INICIO, kNextLevel, Rebound::on_release, go_to(MENU_LULLABY)},
      {O_NIVEL_FINAL, kPreviousLevel, Rebound::on_release, go_to(MENU_BLOODBATH)},
      {VA_A_QVM, kRightArrow, Rebound::every_step, go_to(R_MORE_GAMES_01)},
      {RE_A_WUZ, kLeftArrow, Rebound::every_step, go_to(R_MORE_GAMES_02)},
      {RE_A_QVM, kLeftArrow, Rebound::every_step, previous_room},
      {O_MENU_PRINCIPAL_OFICIAL, kHome, Rebound::every_step, go_to(R_MENU_PRINCIPAL)},
  };
  for (const auto& button : buttons) {
    define_pressable(classes, button.id, button.look, button.rebound).on(kReleaseOver, button.action);
  }
}

}  // namespace

void define_navigation(Classes& classes) {
  define_intro(classes);
  define_pressable_buttons(classes);

  classes.define(object306).shape(kRoundButtonShape).on(kReleaseOver, go_to(R_INFO));
  classes.define(object290).shape(kRoundButtonShape).on(kReleaseOver, go_to(R_CONFIG));
  classes.define(object348).shape(kRoundButtonShape).on(kReleaseOver, offer_beta_level);
  classes.define(O_ATRAS_AL_MENU_SIEMPRE).on(kReleaseOver, go_to(R_MENU_PRINCIPAL));
  // Reached by contact, not by a tap, so it can do its work while hidden.
  classes.define(object285).hidden().on_contact(O_ADVANCE_HEAD, go_to(R_MENU_PRINCIPAL));
  // It is there for the keys, not to be seen: both put the same question before the game ends.
  classes.define(object291)
      .hidden()
      .on(release(Button::escape), ask_to_exit)
      .on(release(Button::backspace), ask_to_exit);
}

}  // namespace rebote
