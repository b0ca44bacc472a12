/*
 * Runs a menu whose buttons keep their state in their class. An arrow's release turns the buttons
 * of one page into their sliding-out classes and those of another into their sliding-in classes,
 * and the step handlers of those classes then carry them to the wings or to their slots. The same
 * release changes the classes at both arrow places, so that the next press fits the new page. The
 * classes must stay numbered in threes from O_PLAY_INICIA, since states and pages are computed
 * from the numbers.
 */
#include "frontend/carousel.h"

#include "catalog/classes.h"
#include "catalog/rooms.h"
#include "frontend/buttons.h"
#include "frontend/links.h"
#include "runtime/handlers.h"
#include "state/progress.h"

namespace rebote {
namespace {

// A menu button is three classes in a row, one for each of its states.
enum State { kAtRest, kSlidingIn, kSlidingOut, kStateCount };

// Takes a button in any of its states: the remainder is its present state, and the shift is the
// difference. Five classes after O_PLAY_INICIA is state 2 of the second button, so kSlidingIn
// shifts by 1 - 2 = -1, to four classes after.
constexpr ClassId in_state(ClassId button, State state) {
  return after(button, state - static_cast<int>(number(button) - number(O_PLAY_INICIA)) % kStateCount);
}

// The classes of one page's buttons, from page 1, in one state.
constexpr ClassSet page(int page_number, State state) {
  constexpr int kButtonsToAPage = 4;
  ClassSet ids;
  for (int i = 0; i < kButtonsToAPage; ++i) {
    // For page 2, i = 1 and kSlidingOut the offset is (4 + 1) * 3 + 2 = 17.
    ids.insert(after(O_PLAY_INICIA, ((page_number - 1) * kButtonsToAPage + i) * kStateCount + state));
  }
  return ids;
}

// Off its own origin, so that the four slots are centred in the view.
constexpr Box kCardShape = {-10, 0, 140, 180};
constexpr double kSlotY = 175;
constexpr Point kWings = {975, kSlotY};
constexpr double kSlideSpeed = 85;

struct MenuButton {
  ClassId at_rest;
  double slot_x;
  Handler action;
  // Has to stay below `action`, which it copies unless a row gives its own.
  Handler action_at_rest = action;
  SpriteId look_at_rest = SpriteId::none;
  double slide_in_speed = kSlideSpeed;
};

std::vector<MenuButton> menu_buttons(const Settings& settings) {
  return {
      {.at_rest = O_PLAY_INICIA, .slot_x = 100, .action = go_to(MENU_LULLABY), .look_at_rest = sprite427},
      {.at_rest = O_EDITAR_INICIA,
       .slot_x = 275,
       .action = go_to(R_SELECTOR_DE_BOLAS),
       .look_at_rest = sprite443},
      {.at_rest = O_TUTORIALES_INICIA,
       .slot_x = 450,
       .action = gate(&Progress::pacman, 10, R_INFO_DE_MI, "10 LEVELS"),
       .look_at_rest = sprite442,
       .slide_in_speed = 65},
      // Until the first page switch it only warns.
      {.at_rest = O_TROFEOS_INICIA,
       .slot_x = 625,
       .action = gate(&Progress::pacman, kLevelCount, R_CHALLENGES_01, "COMPLETE GAME"),
       .action_at_rest = in_turn(tell("IMPOSIBLE...."), go_to(R_CHALLENGES_01)),
       .look_at_rest = sprite430},

      {O_YOURLEVELS_INICIA, 100, go_to(R_THOPHIES)},
      {O_GAMEPLAYS_INICIA, 275, go_to(R_VIDEOS_01)},
      {O_ESPECIAL_EDITION_INICIA, 450, go_to(R_DEDICATION_01)},
      {O_MUSICA_INICIA, 625, go_to(R_MORE_GAMES_01), open_link(settings, O_MUSICA_INICIA)},

      {O_COMUNIDAD_INICIA, 100, go_to(R_SPECIAL_EDITION)},
      {O_MORE_GAMES_INICIA, 275, go_to(R_MUSIC_01)},
      {O_UPDATE_INICIA, 450, go_to(R_UPDATE)},
      {O_SOPORTE_INICIA, 625, go_to(R_SUPPORT)},
  };
}

// No variable holds the page: it is told by the classes at the two arrow places.
struct PageArrow {
  ClassId id;
  ButtonLook look;
  ClassSet leaving;
  ClassSet entering;
  ClassId becomes;
  ClassId other_place;
  ClassId other_becomes;
};

// From page 1 the first row turns the pressed arrow into o_cambia_de_2_a_3 and the hidden place
// into o_cambia_de_2_a_1. kAtRest stands only in the first two rows: no switch leads back to it,
// so a page once switched knows just the two sliding states.
constexpr PageArrow kPageArrows[] = {
    {o_cambia_de_1_a_2, kRightArrow, page(1, kAtRest) | page(1, kSlidingIn),
     page(2, kAtRest) | page(2, kSlidingOut), o_cambia_de_2_a_3, O_INSIBLE_CAMBIO_XD, o_cambia_de_2_a_1},
    {o_cambia_de_2_a_3, kRightArrow, page(2, kSlidingIn), page(3, kAtRest) | page(3, kSlidingOut),
     O_INSIBLE_CAMBIO_XD, o_cambia_de_2_a_1, o_cambia_de_3_a_2},
    {o_cambia_de_3_a_2, kLeftArrow, page(3, kSlidingIn), page(2, kSlidingOut), o_cambia_de_2_a_1,
     O_INSIBLE_CAMBIO_XD, o_cambia_de_2_a_3},
    {o_cambia_de_2_a_1, kLeftArrow, page(2, kSlidingIn), page(1, kSlidingOut), O_INSIBLE_CAMBIO_XD,
     o_cambia_de_2_a_3, o_cambia_de_1_a_2},
};

// The target is fixed but the start is not, so a button switched in mid-slide turns round where it
// is.
Handler slide_to(Point target, double speed) {
  return [target, speed](Actor self) { self.step_toward(target, speed); };
}

Handler switch_page(const PageArrow& arrow) {
  // Kept by reference, so the arrow must outlive the handlers, as the entries of kPageArrows do.
  return [&arrow](Actor self) {
    Stage& stage = self.stage();
    stage.each(arrow.leaving, [](Actor button) { button.become(in_state(button->id, kSlidingOut)); });
    stage.each(arrow.entering, [](Actor button) { button.become(in_state(button->id, kSlidingIn)); });
    stage.swap_all(arrow.other_place, arrow.other_becomes);
    self.become(arrow.becomes);
  };
}

}  // namespace

void define_carousel(Classes& classes, const Settings& settings) {
  for (const MenuButton& button : menu_buttons(settings)) {
    const ClassId sliding_in = in_state(button.at_rest, kSlidingIn);
    const ClassId sliding_out = in_state(button.at_rest, kSlidingOut);
    classes.define({button.at_rest, sliding_in, sliding_out}).shape(kCardShape);
    classes.define({sliding_in, sliding_out}).on(kReleaseOver, button.action);
    classes.define(sliding_in).on(Moment::step, slide_to({button.slot_x, kSlotY}, button.slide_in_speed));
    classes.define(sliding_out).on(Moment::step, slide_to(kWings, kSlideSpeed));

    Definition at_rest = classes.define(button.at_rest).on(kReleaseOver, button.action_at_rest);
    if (button.look_at_rest != SpriteId::none) at_rest.on(Moment::step, show(button.look_at_rest));
  }

  for (const PageArrow& arrow : kPageArrows) {
    define_pressable(classes, arrow.id, arrow.look, Rebound::every_step).on(kReleaseOver, switch_page(arrow));
  }
  classes.define(O_INSIBLE_CAMBIO_XD).shape(kArrowShape).hidden();
}

}  // namespace rebote
