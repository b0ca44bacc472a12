#include "forms/families.h"
#include "forms/mechanics.h"
#include "forms/springs.h"
#include "runtime/handlers.h"

namespace rebote {
namespace {

// Each side has a walking class and a flying one.
struct Robot {
  ClassId walker;
  ClassId flyer;
  ClassId twin;
  Skins walker_skins;
  Skins flyer_skins;
  double gravity;
  ClassSet floors;
};

constexpr Robot kRobots[] = {
    {O_ROBOT, O_ROBOT_VUELA, O_ANTIROBOT, kRobotSkins, kFlyingRobotSkins, 5, kFloorsAndBlock},
    {O_ANTIROBOT, O_ANTIROBOT_VUELA, O_ROBOT, kAntiRobotSkins, kFlyingAntiRobotSkins, -5, kFloors},
};

void define_walker(Classes& classes, const Robot& robot) {
  Definition walker = define_form(classes, robot.walker, kNormalSize, robot.walker_skins, kNoTrail);
  walker.on(Moment::step, fall_with(robot.gravity))
      .on(hold(Button::left), when_standing(robot.gravity, become(robot.flyer)))
      .on_contact(robot.floors, land_within(kShortLanding))
      .on_contact(kHazards, die_with(kVioletFirework));
  const double up = up_against(robot.gravity);
  answer_springs(walker, {{O_SALTO_NORMAL, 35 * up},
                          {O_SALTO_CORTO, 20 * up},
                          {O_SALTO_OBLIGATORIO_ARRIBA, 35 * up},
                          {O_SALTO_OBLIGATORIO_ABAJO, -35 * up},
                          {O_ORBE_AMARILLO, 35 * up},
                          {O_ORBE_AZUL, 35 * up, robot.twin},
                          {O_ORBE_VERDE, -35 * up, robot.twin}});
}

// Not in the side of a wall: changing class in every step would carry a held robot past the wall's teeth.
Handler end_flight(const Robot& robot) {
  return [walker = robot.walker](Actor self) {
    if (self.is_free(0, 0)) self.become(walker);
  };
}

// A flyer keeps the gravity it had as a walker, so one that takes off straight from a landing climbs slower.
void define_flyer(Classes& classes, const Robot& robot) {
  Definition flyer = define_form(classes, robot.flyer, kNormalSize, robot.flyer_skins, kNoTrail);
  flyer.on(Moment::step, move(robot.gravity > 0 ? kUp : kDown, 16))
      .on(release(Button::left), become(robot.walker))
      .on_contact(robot.floors, end_flight(robot))
      .on_contact(kHazards, die_with(kVioletFirework));
  // The same for both sides. The flight overrides them unless the button is let go in the very next step.
  answer_springs(flyer, {{O_SALTO_NORMAL, -35},
                         {O_SALTO_GRAVEDAD, 37},
                         {O_SALTO_CORTO, -75},
                         {O_SALTO_OBLIGATORIO_ARRIBA, -35},
                         {O_SALTO_OBLIGATORIO_ABAJO, 35}});
}

}  // namespace

void define_robots(Classes& classes) {
  for (const Robot& robot : kRobots) {
    define_walker(classes, robot);
    define_flyer(classes, robot);
  }
}

}  // namespace rebote
