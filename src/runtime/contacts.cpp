#include "runtime/contacts.h"

#include <algorithm>

#include "runtime/actor.h"

namespace rebote {
namespace {

// A place in the order in which an instance meets its partners.
struct Partner {
  ClassId id{};
  Slot slot = 0;
};

// The first partner at or after `from` that the instance overlaps now. Asking afresh after each handler
// keeps the search right whatever the handler created, destroyed or swapped.
std::optional<Partner> next_partner(Roster& roster, Slot self, const Class& rules, Partner from) {
  const Box box = roster[self].box();
  for (ClassId id : roster.nearby_classes() & rules.partners) {
    if (id < from.id) continue;
    for (Slot slot = roster.first_nearby(id); slot != kNoSlot; slot = roster.next_nearby(slot)) {
      if (slot == self || (id == from.id && slot < from.slot)) continue;
      if (roster[slot].box().overlaps(box) && roster[slot].alive) return Partner{id, slot};
    }
  }
  return std::nullopt;
}

void meet_partners(Stage& stage, Slot slot) {
  const Actor self(stage, slot);
  const ClassId id = self->id;
  const Class& rules = self.rules();
  Partner from;
  while (self->alive && self->id == id) {
    const std::optional<Partner> partner = next_partner(stage.world.roster, slot, rules, from);
    if (!partner) return;
    from = {partner->id, partner->slot + 1};

    const Actor other(stage, partner->slot);
    if (other.rules().solid) self->position = self->previous;
    const auto rule = std::ranges::find_if(
        rules.contacts, [&](const ContactRule& r) { return r.partners.contains(partner->id); });
    rule->handler(self, other);
  }
}

}  // namespace

void run_contacts(Stage& stage) {
  Roster& roster = stage.world.roster;
  std::vector<Slot> turns;
  turns.reserve(roster.nearby().size());
  for (ClassId id : roster.nearby_classes() & stage.world.rules->classes.reactive()) {
    for (Slot slot = roster.first_nearby(id); slot != kNoSlot; slot = roster.next_nearby(slot)) {
      turns.push_back(slot);
    }
  }
  for (Slot slot : turns) meet_partners(stage, slot);
}

}  // namespace rebote
