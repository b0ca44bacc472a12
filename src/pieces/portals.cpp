/*
 * Gives the portals their contact handlers, mostly from two tables. A row of the first destroys
 * the portal and hands the touching form to change_form(); a row of the second destroys the form
 * and turns the portal itself into the new one. The portals outside the tables remove the form, or
 * swap the teleport classes through the whole stage between their waiting and their active ids.
 */
#include "pieces/portals.h"

#include "forms/mechanics.h"

namespace rebote {
namespace {

// It changes the form in place, which keeps its height and speed.
struct FormPortal {
  ClassId id;
  ClassId form;
  Skins skins;
  // Forms, besides `form` itself, that touch the portal without effect.
  ClassSet also_ignores;
};

constexpr FormPortal kChangers[] = {
    {C_BALL, O_BALL, kBallSkins},
    {C_ANTIBALL, O_ANTIBALL, kBallSkins},
    {C_MINIBALL, O_MINI_BALL, kMiniBallSkins},
    {C_MINI_ANTIBALL, O_MINI_ANTIBALL, kMiniBallSkins},
    {C_UFO, O_UFO, kUfoSkins},
    {C_ANTIUFO, O_ANTIUFO, kAntiUfoSkins},
    {C_MINI_UFO, O_MINI_UFO, kMiniUfoSkins},
    {C_MINI_ANTIUFO, O_MINI_ANTIUFO, kMiniAntiUfoSkins},
    {C_BALL_GRAVITY, O_BALL_GRAVITY, kGravityBallSkins, {O_ANTIBALL_GRAVITY, O_MINI_ANTIBALL_GRAVITY}},
    {C_MINI_BALL_GRAVITY, O_MINI_BALL_GRAVIT, kMiniGravityBallSkins, O_MINI_ANTIBALL_GRAVITY},
    {C_ROBOT, O_ROBOT, kRobotSkins, O_ROBOT_VUELA},
    {C_ANTIROBOT, O_ANTIROBOT, kAntiRobotSkins},
    {C_NAVE, O_NAVE, kShipSkins},
    {C_ANTINAVE, O_ANTINAVE, kAntiShipSkins},
    {C_STAR, O_STAR},
    {C_CUBE, O_CUBE},
    {C_TRIGGER, O_TRIGGER},
    {C_PLEX, O_PLEX},
    {C_ARANA, O_ARA_A, {}, {O_STAR, O_ANTIARA_A}},
};

// A range depends on the order of the ids: one placed between these two ends joins it. It matters
// only for ids that have a row in kChangers.
constexpr ClassSet kReskinnedEachPass = ClassSet::range(C_ROBOT, C_ANTINAVE);

// These become the new form themselves, so it starts at the portal's own height.
constexpr FormPortal kReplacers[] = {
    {C_WAVE, O_WAVE},           {C_ANTIWAVE, O_ANTIWAVE},
    {C_MINI_WAVE, O_MINI_WAVE}, {C_MINI_ANTIWAVE, O_MINI_ANTIWAVE},
    {C_INICIO_EYES, O_EYES},
};

// The id is captured by value, because the handler lives on after this call.
ContactHandler change_into(ClassId id) {
  return [id](Actor portal, Actor form) {
    portal.destroy();
    change_form(form, id);
  };
}

void remove_both(Actor portal, Actor form) {
  portal.destroy();
  form.destroy();
}

// The stage is reached through the portal after its destruction, so destroy() must leave the
// handle usable.
void wake_teleport_pair(Actor portal, Actor form) {
  remove_both(portal, form);
  portal.stage().swap_all(INICIO_TELEP, TELEP);
  portal.stage().swap_all(INICIO_TELEP_INVISIBLE, TELEP_INVISIBLE);
}

// The pair waits again, so that a room can have a second teleport stretch.
void retire_teleport_pair(Actor portal) {
  portal.destroy();
  portal.stage().swap_all(TELEP, INICIO_TELEP);
  portal.stage().swap_all(TELEP_INVISIBLE, INICIO_TELEP_INVISIBLE);
}

}  // namespace

void define_portals(Classes& classes) {
  for (const FormPortal& portal : kChangers) {
    Definition definition = classes.define(portal.id);
    // A form that already is what the portal gives leaves it standing. C_ARANA, for one, ignores
    // O_ARA_A, O_STAR and O_ANTIARA_A.
    definition.on_contact(kForms - portal.form - portal.also_ignores, change_into(portal.form));
    if (portal.skins.slot != 0) definition.on(Moment::create, select_skin(portal.skins));
    if (kReskinnedEachPass.contains(portal.id)) {
      definition.on(Moment::animation_end, select_skin(portal.skins));
    }
  }
  // The one portal that lets a form stay upside down as it grows.
  classes.define(C_BALL_GRAVITY).on_contact(O_MINI_ANTIBALL_GRAVITY, change_into(O_ANTIBALL_GRAVITY));

  for (const FormPortal& portal : kReplacers) {
    classes.define(portal.id).on_contact(kForms - portal.form, [id = portal.form](Actor self, Actor form) {
      // The portal is told only the new id; nothing of the old form is passed on.
      form.destroy();
      self.become(id);
    });
  }

  classes.define(C_INICIO_CITUS).on_contact(kForms, remove_both);
  classes.define(C_INICIO_TELEP).on_contact(kForms - TELEP, wake_teleport_pair);
  // This handler takes the portal alone, so the form that touches it stays as it is.
  classes.define(C_FINAL_TELEP).on_contact(kForms, retire_teleport_pair);
}

}  // namespace rebote
