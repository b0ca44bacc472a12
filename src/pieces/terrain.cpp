#include "pieces/terrain.h"

#include "catalog/classes.h"
#include "catalog/layers.h"
#include "runtime/handlers.h"

namespace rebote {
namespace {

struct Shape {
  ClassSet ids;
  Box box;
};

constexpr Box kSpike = {-7, -4, 7, 20};
constexpr Box kShortSpike = {-7, 8, 7, 20};
constexpr Box kTeeth = {-16, 6, 16, 20};

// Around the middle of a 40 px cell. A hazard's box lies well inside its picture and an orb's is generous, so
// that a near thing goes the player's way.
constexpr Shape kShapes[] = {
    {O_C_PISO_02, Box::centred(160, 160)},
    {kPads, {-20, 6, 20, 20}},
    {kOrbs, Box::centred(52, 52)},
    {O_ENEMIGO_01, kSpike},
    {O_ENEMIGO_02, {-12, 4, 12, 20}},
    {O_ENEMIGO_03, Box::centred(48, 48)},
    {O_ENEMIGO_04, kSpike.upside_down()},
    {O_ENEMIGO_05, Box::centred(24, 24)},
    {O_ENEMIGO_06, Box::centred(18, 40)},
    {O_ENEMIGO_08, Box::centred(22, 22)},
    {O_ENEMIGO_09, kTeeth},
    {O_ENEMIGO_10, kTeeth.upside_down()},
    {O_ENEMIGO_11, Box::centred(26, 26)},
    {O_ENEMIGO_12, kShortSpike},
    {O_ENEMIGO_13, kShortSpike.upside_down()},
    {O_ENEMIGO_14, Box::centred(20, 20)},
    {O_ENEMIGO_15, Box::centred(74, 74)},
};

struct FixedColour {
  ClassId id;
  Colour colour;
};

constexpr FixedColour kFixedColours[] = {
    {O_ORBE_AMARILLO, from_rgb(0xffff00)}, {O_ORBE_AZUL, from_rgb(0x0080ff)},
    {O_ORBE_VERDE, from_rgb(0x00ff00)},    {O_ORBE_ROSA, from_rgb(0xff62ff)},
    {O_ORBE_MORADO, from_rgb(0x8000ff)},   {O_ENEMIGO_06, kWhite},
};

}  // namespace

void define_terrain(Classes& classes) {
  classes.define(O_SOLID_BLOCK).solid().hidden();
  classes.define(kFloors).solid().layer(layer::kFloor);
  classes.define(kBackWalls).layer(layer::kBackWall);
  // The teeth of a wall are drawn on it; every other hazard may be half sunk into a floor.
  classes.define(kHazards - O_ENEMIGO_07).layer(layer::kHazard);

  for (const Shape& shape : kShapes) classes.define(shape.ids).shape(shape.box);
  for (const auto& [id, colour] : kFixedColours) {
    classes.define(id).on(Moment::create, set_blend(colour)).on(Moment::step, set_blend(colour));
  }
}

}  // namespace rebote
