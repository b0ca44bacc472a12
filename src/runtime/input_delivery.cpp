/*
 * Delivers a step's input in three turns. For each, address lists the slots and gestures to be
 * answered, and deliver then runs them, so handlers never change the list being walked.
 */
#include "runtime/input_delivery.h"

#include <optional>
#include <vector>

#include "runtime/actor.h"

namespace rebote {
namespace {

struct Delivery {
  Slot slot;
  Gesture gesture;
};

bool answers(const InputRule& rule, Actor actor, Turn turn) {
  const Input& input = actor.stage().input;
  return rule.turn == turn && input.has(rule.gesture.button, rule.gesture.edge) &&
         (!rule.gesture.over || actor.is_under(input.pointer));
}

// Who would answer what in this turn, as things stand. With `only`, for that button and edge alone.
std::vector<Delivery> address(Stage& stage, Turn turn, std::optional<Gesture> only = {}) {
  std::vector<Delivery> deliveries;
  for (Slot slot : stage.world.roster.list(Roster::List::input)) {
    const Actor actor(stage, slot);
    if (!actor->alive) continue;
    for (const InputRule& rule : actor.rules().inputs) {
      // `over` is not compared, so a plain left press also selects kPressOver rules; answers then
      // tests the pointer.
      if (only && (rule.gesture.button != only->button || rule.gesture.edge != only->edge)) continue;
      if (answers(rule, actor, turn)) deliveries.push_back({slot, rule.gesture});
    }
  }
  return deliveries;
}

void deliver(Stage& stage, Turn turn, const std::vector<Delivery>& deliveries) {
  for (const Delivery& delivery : deliveries) {
    const Actor actor(stage, delivery.slot);
    if (!actor->alive) continue;
    // Null when an earlier handler has given the instance a class without this rule.
    if (const InputRule* rule = actor.rules().input_rule(delivery.gesture, turn)) rule->handler(actor);
  }
}

}  // namespace

void deliver_input(Stage& stage) {
  if (stage.input.idle()) return;

  // Listed before the interrupts run, so a menu that one of them opens does not get the same key.
  const std::vector<Delivery> menu = address(stage, Turn::menu);
  deliver(stage, Turn::interrupt, address(stage, Turn::interrupt));
  deliver(stage, Turn::menu, menu);

  for (std::size_t button = 0; button < kButtonCount; ++button) {
    for (Edge edge : {Edge::press, Edge::hold, Edge::release}) {
      const Gesture gesture = {static_cast<Button>(button), edge};
      if (!stage.input.has(gesture.button, edge)) continue;
      // Addressed anew for each edge: an instance created by a press handler can answer the hold
      // of that same step.
      deliver(stage, Turn::play, address(stage, Turn::play, gesture));
    }
  }
}

}  // namespace rebote
