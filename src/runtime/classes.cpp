/*
 * Builds the class table from chained calls. Each Definition method wraps its change in a small
 * function, and edit applies it to every class of the definition's set. Methods that also feed a
 * table-wide set, such as reactive or scenery, extend it before they call edit, because edit
 * checks those sets once the change is made.
 */
#include "runtime/classes.h"

#include <stdexcept>

#include "runtime/actor.h"

namespace rebote {

const InputRule* Class::input_rule(Gesture gesture, Turn turn) const {
  for (const InputRule& rule : inputs) {
    if (rule.gesture == gesture && rule.turn == turn) return &rule;
  }
  return nullptr;
}

Definition& Definition::edit(const std::function<void(Class&)>& change) {
  for (ClassId id : ids_) change(classes_->table_[number(id)]);
  // The whole table is checked after each edit, so the clash is found whichever came first,
  // scenery() or on_contact().
  for (ClassId id : classes_->scenery_ & classes_->reactive_) {
    if (!((*classes_)[id].partners & classes_->scenery_).empty()) {
      throw std::logic_error("scenery must not react to scenery");
    }
  }
  return *this;
}

Definition& Definition::shape(const Box& box) {
  return edit([&](Class& c) { c.shape = box; });
}

Definition& Definition::layer(int layer) {
  return edit([&](Class& c) { c.layer = layer; });
}

Definition& Definition::zoom(double zoom) {
  return edit([&](Class& c) { c.zoom = zoom; });
}

Definition& Definition::solid() {
  classes_->solids_ = classes_->solids_ | ids_;
  return edit([](Class& c) { c.solid = true; });
}

Definition& Definition::scenery() {
  classes_->scenery_ = classes_->scenery_ | ids_;
  return edit([](Class& c) { c.scenery = true; });
}

Definition& Definition::hidden() {
  return edit([](Class& c) { c.hidden = true; });
}

Definition& Definition::pinned() {
  return edit([](Class& c) { c.pinned = true; });
}

Definition& Definition::ribbon_of(const ClassSet& forms) {
  return edit([&](Class& c) { c.ribbon_of = c.ribbon_of | forms; });
}

Definition& Definition::shows_number(const std::function<int(const Progress&)>& value) {
  return edit([&](Class& c) { c.shown_number = value; });
}

Definition& Definition::on(Moment moment, const Handler& handler) {
  return edit([&](Class& c) { c.handlers[number(moment)].push_back(handler); });
}

Definition& Definition::on(Gesture gesture, const Handler& handler, Turn turn) {
  return edit([&](Class& c) {
    // The turn and `over` count too: a class may answer press(left) and kPressOver, or one key in
    // two turns.
    if (c.input_rule(gesture, turn)) throw std::logic_error("two handlers for one gesture");
    c.inputs.push_back({gesture, turn, handler});
  });
}

Definition& Definition::on_contact(const ClassSet& partners, const ContactHandler& handler) {
  classes_->reactive_ = classes_->reactive_ | ids_;
  // Partners join even without handlers of their own, since Roster::nearby_classes leaves out
  // classes that are not in this set.
  classes_->touching_ = classes_->touching_ | ids_ | partners;
  return edit([&](Class& c) {
    // After a rule for {A, B}, one for {B, C} throws, so a partner leads to exactly one rule.
    if (!(c.partners & partners).empty()) throw std::logic_error("two contact handlers for one class");
    c.contacts.push_back({partners, handler});
    c.partners = c.partners | partners;
  });
}

Definition& Definition::on_contact(const ClassSet& partners, const Handler& handler) {
  return on_contact(partners, [handler](Actor self, Actor) { handler(self); });
}

}  // namespace rebote
