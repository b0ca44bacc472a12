/*
 * Links practice buttons to rooms, partly by table and partly by position. A row of kGroups sends
 * both its entry button and its end marker to one room, so reaching the marker brings the player
 * back to the group it was entered from. Section buttons need no table, because button and room
 * stand at the same offset in their catalog runs. One more hidden object leads a ball to the main
 * menu and takes the keys that restart or end the game.
 */
#include "frontend/practice.h"

#include "catalog/classes.h"
#include "catalog/rooms.h"
#include "runtime/handlers.h"

namespace rebote {
namespace {

constexpr ClassSet kGravityBalls = {O_BALL_GRAVITY, O_ANTIBALL_GRAVITY};
constexpr ClassSet kRobots = {O_ROBOT, O_ROBOT_VUELA};
constexpr ClassSet kWaves = {O_WAVE, O_ANTIWAVE};

struct Group {
  ClassId entry;
  RoomId room;
  ClassId end_marker;
  ClassSet other_forms = {};  // that the marker answers, besides the ball
};

constexpr Group kGroups[] = {
    {O_PRACTICA_01, R_P_111, O_VACIO_25},
    {O_PRACTICA_02, R_P_222, O_VACIO_24},
    {O_PRACTICA_03, R_P_333, O_VACIO_23},
    {O_PRACTICA_04, R_P_444, O_VACIO_22, kGravityBalls | kRobots},
    {O_PRACTICA_05, R_P_555, O_VACIO_21, O_UFO | kRobots},
    {O_PRACTICA_06, R_P_666, O_VACIO_20, O_ANTIBALL | kRobots},
    {O_PRACTICA_07, R_P_888, O_VACIO_19, kGravityBalls | kRobots | O_NAVE},
    {O_PRACTICA_08, R_P_999, O_VACIO_18, O_ANTIBALL | kWaves | kRobots},
    {O_PRACTICA_09, R_P_777, O_VACIO_17, ClassSet{O_UFO, O_BALL_GRAVITY, O_NAVE} | kSpiders},
    {O_PRACTICA_10, R_P_1001, O_VACIO_16,
     ClassSet{O_ANTIBALL, O_MINI_BALL, O_UFO, O_ANTIUFO} | kGravityBalls | kWaves | kRobots},
    {O_PRACTICA_11, R_P_1111, O_VACIO_15, ClassSet{O_ANTIBALL, O_WAVE, O_ROBOT} | kGravityBalls},
    {O_PRACTICA_12, R_P_2222, O_VACIO_14, {O_ANTIBALL, O_UFO, O_ANTIUFO, O_MINI_BALL_GRAVIT, O_WAVE, O_NAVE}},
    {O_PRACTICA_13, R_P_3333, O_VACIO_13, {O_MINI_WAVE, O_NAVE}},
    {O_PRACTICA_14, R_P_4444, O_VACIO_12, kGravityBalls | O_MINI_WAVE | kRobots | TELEP},
    {O_PRACTICA_15, R_P_5555, O_VACIO_11, ClassSet{O_MINI_BALL, O_UFO} | kSpiders},
    {O_PRACTICA_16, R_P_6666, O_VACIO_10,
     ClassSet{O_MINI_BALL, O_UFO, O_MINI_UFO, O_MINI_WAVE, O_MINI_ANTIWAVE, O_NAVE, O_ANTINAVE} |
         kGravityBalls | kWaves},
};

// The catalog lists the section and SW buttons in the same order as their rooms.
constexpr int kSectionCount = ClassSet::range(P_01_111, P_SW_6666).size();
// Compares only the ends of the two runs: a button without a room, or the reverse, stops the
// build, but the order in between has to be kept by hand.
static_assert(after(R_P_01_111, kSectionCount - 1) == R_P_16_SW);

void restart_game(Actor self) { self.stage().restart_game(); }

}  // namespace

void define_practice(Classes& classes) {
  for (const Group& group : kGroups) {
    classes.define(group.entry).on(kReleaseOver, go_to(group.room));
    // O_BALL is joined to the set here, so the first three rows, which list no other forms, answer
    // the ball alone.
    classes.define(group.end_marker).on_contact(O_BALL | group.other_forms, go_to(group.room));
  }
  for (int i = 0; i < kSectionCount; ++i) {
    // With i = 0 this pairs P_01_111 with R_P_01_111, and the last i pairs P_SW_6666 with
    // R_P_16_SW.
    classes.define(after(P_01_111, i)).on(kReleaseOver, go_to(after(R_P_01_111, i)));
  }

  classes.define(O_REINICIO_PRACTICA)
      .hidden()
      .on_contact(O_BALL, go_to(R_MENU_PRINCIPAL))
      .on(hold(Button::del), restart_game)
      .on(hold(Button::backspace), restart_game)
      .on(hold(Button::control), [](Actor self) { self.stage().end_game(); });
}

}  // namespace rebote
