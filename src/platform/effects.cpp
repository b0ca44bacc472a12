/*
 * Draws a firework or smoke as it looks at one moment, keeping nothing from frame to frame. The
 * age becomes a share of the lifetime, the dice are seeded from where and when the effect was
 * born, and one of two painters turns both into calls to the gallery. Those painters must throw
 * the dice in the same order in every frame, or sparks and puffs would jump about.
 */
#include "platform/effects.h"

#include <algorithm>
#include <cmath>

namespace rebote {
namespace {

// The spark counts divide by three, so the shells of a firework are equally full: 18 sparks make 6
// to a shell.
struct Measure {
  double reach;  // of a firework; smoke spreads less
  int sparks;
  int puffs;
};
// By Effect::Size.
constexpr Measure kMeasures[] = {{60, 18, 3}, {105, 30, 5}, {165, 48, 7}};

// Blends channel by channel and cuts off the fraction: halfway from 0 to 255 gives 127. A share
// above 1 counts as 1, which callers rely on when they pass life * 3.5.
Colour mix(Colour from, Colour to, double share) {
  Colour mixed = 0;
  for (int shift : {0, 8, 16}) {
    const double channel = std::lerp(from >> shift & 0xff, to >> shift & 0xff, std::clamp(share, 0.0, 1.0));
    mixed |= static_cast<Colour>(channel) << shift;
  }
  return mixed;
}

// The same hue at full brightness: a dark spark would be lost on a night sky.
Colour alight(Colour colour) {
  const Colour red = colour & 0xff;
  const Colour green = colour >> 8 & 0xff;
  const Colour blue = colour >> 16;
  // The 1 keeps black from dividing by zero.
  const Colour most = std::max({red, green, blue, Colour{1}});
  // Red 100, green 50, blue 0 become 255, 127, 0, and the touch of white makes that 255, 146, 38.
  return mix(red * 0xff / most | green * 0xff / most << 8 | blue * 0xff / most << 16, kWhite, 0.15);
}

// The share of its way that a thing thrown against the air has come.
double flown(double life) { return 1 - std::pow(1 - std::clamp(life, 0.0, 1.0), 4); }

}  // namespace

Effects::Effects(const Content& content, Gallery& gallery)
    : gallery_(&gallery),
      spark_(content.find_sprite("spark")),
      ring_(content.find_sprite("spark_ring")),
      smoke_(content.find_sprite("smoke")) {}

void Effects::draw(const Effect& effect, double now) {
  const double life = (now - effect.born) / Effect::kLifetime;
  if (life < 0 || life >= 1) return;
  // Its own dice, thrown alike in every frame, so that drawing takes nothing from the game's.
  const Random dice = {std::hash<double>()(effect.position.x + effect.position.y * kViewWidth) + effect.born};
  if (effect.kind == Effect::Kind::firework) {
    draw_firework(effect, life, dice);
  } else {
    draw_smoke(effect, life, dice);
  }
}

void Effects::draw_firework(const Effect& effect, double life, Random dice) {
  const Measure& measure = kMeasures[number(effect.size)];
  const Colour colour = alight(effect.colour);
  const Point centre = effect.position;

  // A shock wave, and a flash at its heart.
  const double wave = std::min(life * 2.2, 1.0);
  gallery_->draw(ring_, {.pose = {centre, 40 * wave, measure.reach / 40 * flown(wave)},
                         .paint = {mix(kWhite, colour, wave * 3), std::pow(1 - wave, 2), true}});
  // Zero from life 0.23 on, and the gallery draws nothing at a scale of zero.
  const double flash = std::max(0.0, 1 - life * 4.5);
  gallery_->draw(spark_, {.pose = {centre, 0, measure.reach / 14 * flash}, .paint = {colour, flash, true}});
  gallery_->draw(spark_, {.pose = {centre, 45, measure.reach / 24 * flash}, .paint = {kWhite, flash, true}});

  // Three shells of sparks, the middle one golden. Each spark trails its own recent past.
  constexpr double kShells[] = {1, 0.72, 0.42};
  constexpr int kTrail = 7;
  for (int spark = 0; spark < measure.sparks; ++spark) {
    const int shell = spark % 3;
    const double direction = (spark + dice.below(0.8)) * 360 / measure.sparks;
    const Point way = velocity(direction, measure.reach * kShells[shell] * (0.88 + dice.below(0.24)));
    const double burnt = life / (0.7 + dice.below(0.3));
    const double size = 0.7 + dice.below(0.4);
    const double twinkle = 1 + 0.35 * burnt * std::sin(life * 30 + dice.below(7));
    // Tested only after the last throw, so that a burnt-out spark leaves the numbers of those
    // after it unchanged.
    if (burnt >= 1) continue;

    // From the tail to the head, so that the strongest link lies on top.
    for (int link = kTrail - 1; link >= 0; --link) {
      // The links draw apart with age: at life 0.5 they are 0.0305 apart, and the last shows where
      // the spark was at 0.317.
      const double then = life - link * (0.008 + 0.045 * life);
      if (then < 0) continue;
      const double sag = measure.reach * 0.3 * then * then;
      const Point at = {centre.x + way.x * flown(then), centre.y + way.y * flown(then) + sag};
      const double strength = 1 - 1.0 * link / kTrail;
      const Colour heat = mix(kWhite, shell == 1 ? kMarigold : colour, life * 3.5 + link * 0.3);
      gallery_->draw(spark_, {.pose = {at, -direction, size * twinkle * strength * (1 - std::pow(burnt, 3))},
                              .paint = {heat, 0.35 + 0.65 * strength, link > 0}});
    }
  }
}

void Effects::draw_smoke(const Effect& effect, double life, Random dice) {
  const Measure& measure = kMeasures[number(effect.size)];
  for (int puff = 0; puff < measure.puffs; ++puff) {
    const double direction = (puff + dice.below(0.7)) * 360 / measure.puffs;
    const Point way = velocity(direction, measure.reach * (0.14 + dice.below(0.16)) * flown(life));
    const double rise = (14 + dice.below(26)) * life;
    const double curl = (dice.below(160) - 80) * life;
    const double size = measure.reach / 200 + dice.below(0.25);
    // The argument passes 0 at a life between 0.26 and 0.33 and reaches 1 by the end, so puffs
    // thin out at different times.
    const double gone = ease(life * (1.5 + dice.below(0.4)) - 0.5);
    gallery_->draw(smoke_, {.pose = {{effect.position.x + way.x, effect.position.y + way.y - rise},
                                     direction + curl,
                                     size * (0.35 + 0.65 * flown(life)) * (1 - 0.6 * gone)},
                            .paint = {effect.colour, 0.8 * (1 - gone)}});
  }
}

}  // namespace rebote
