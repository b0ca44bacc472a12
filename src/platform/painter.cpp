/*
 * Paints one frame of the game, placed between two steps: background, smoke, instances with their
 * captions, and fireworks. An upright view is painted straight to the canvas; a turned one is
 * first captured as a picture and then drawn as a card, with the pinned and topmost things over
 * it. The frame holds pointers into the world, so no step may run while it is in use.
 */
#include "platform/painter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "catalog/layers.h"
#include "catalog/sprites.h"
#include "platform/tween.h"

namespace rebote {
namespace {

constexpr double kStepsToChangeBackground = 12;
constexpr double kDriftWithoutGround = 1.5;  // pixels a step
constexpr int kNumberSize = 26;

// The ground is the first solid thing in a level, and as long as the level.
double distance_travelled(const World& world, double between) {
  for (const Instance& instance : world.roster.living()) {
    const Class& rules = world.class_of(instance);
    // The ground slides left as the level goes on, so an x of -300 means 300 travelled.
    if (rules.solid && rules.scenery) return -tween(instance, world.clock, between).x;
  }
  return (world.clock + between) * kDriftWithoutGround;
}

std::vector<const Instance*> back_to_front(const World& world) {
  std::vector<const Instance*> shown;
  shown.reserve(world.roster.nearby().size());
  for (Slot slot : world.roster.nearby()) {
    const Instance& instance = world.roster[slot];
    if (instance.alive && !world.class_of(instance).hidden) shown.push_back(&instance);
  }
  // Stable, so that instances of one layer keep their order in nearby() and do not change places
  // at the sort's whim.
  std::ranges::stable_sort(shown, {},
                           [&](const Instance* instance) { return world.class_of(*instance).layer; });
  return shown;
}

// While the view is turned, these are drawn over the room's card and not on it.
bool is_above_room(const Class& rules) { return rules.pinned || rules.layer > layer::kHud; }

// A class 30 wide and an instance 90 wide with the same left edge give a right growth of 60. A
// flipped shape is turned back first, as the gallery flips the finished picture.
Box growth_of(const Instance& instance, const Box& class_shape) {
  const Box shape = instance.flipped ? instance.shape.upside_down() : instance.shape;
  return {shape.left - class_shape.left, shape.top - class_shape.top, shape.right - class_shape.right,
          shape.bottom - class_shape.bottom};
}

// The piece that was dropped a step after this one, or for the newest piece the form itself. A pause or a
// death leaves the ribbon cut.
const Instance* next_on_ribbon(const World& world, const std::vector<const Instance*>& shown,
                               const Instance& piece) {
  const auto next = std::ranges::find_if(shown, [&](const Instance* other) {
    // A piece dropped in this very step has no successor yet, so it is joined to the form that
    // leaves the ribbon.
    return piece.animation_start == world.clock
               ? world.class_of(piece).ribbon_of.contains(other->id)
               : other->id == piece.id && other->animation_start == piece.animation_start + 1;
  });
  return next == shown.end() ? nullptr : *next;
}

// Turns a picture that runs along x, and lengthens it until it reaches `end`.
Figure reaching(Figure figure, Point end) {
  const Point way = {end.x - figure.pose.position.x, end.y - figure.pose.position.y};
  // With y running downward the angle is clockwise: a way of 30 and 40 gives 53.13 degrees and a
  // length of 50.
  figure.pose.clockwise = std::atan2(way.y, way.x) * 180 / std::numbers::pi;
  figure.growth = {.right = std::hypot(way.x, way.y)};
  return figure;
}

}  // namespace

struct Painter::Frame {
  const World& world;
  const Progress& progress;
  double between;
  double now;  // the room's clock, with its fraction
  std::vector<const Instance*> instances;
};

Painter::Painter(const Content& content, SDL_Renderer* renderer)
    : canvas(renderer),
      gallery(content, canvas),
      lettering(content.folder / "fonts", canvas),
      effects_(content, gallery) {
  // One more than the count, as number kBackgroundCount is valid too; paint_background clamps to
  // the same range.
  for (int i = 0; i <= kBackgroundCount; ++i) backgrounds_.push_back(content.background(i));
}

void Painter::paint(const Game& game, double between) {
  const World& world = game.world;
  const Frame frame = {world, game.progress, between, world.clock + between, back_to_front(world)};
  canvas.begin_frame();
  const Pose view = view_pose(world.view_angle, frame.now);
  if (view.clockwise == 0) {
    paint_room(frame, true);
  } else {
    paint_turned(frame, view);
  }
}

void Painter::read_ahead() {
  for (SpriteId background : backgrounds_) {
    // Stops once an image has been read, so that a frame bears the cost of one reading at most.
    if (gallery.read_ahead(background)) return;
  }
}

// Without `whole` it leaves out what paint_turned later draws over the card. Smoke lies behind the
// instances, and fireworks lie over the HUD but under the layers above it.
void Painter::paint_room(const Frame& frame, bool whole) {
  const auto paint_layers = [&](int first, int last) {
    for (const Instance* instance : frame.instances) {
      const Class& rules = frame.world.class_of(*instance);
      if (rules.layer < first || rules.layer > last || (is_above_room(rules) && !whole)) continue;
      paint_instance(frame, *instance);
    }
  };
  paint_background(frame);
  paint_effects(frame, Effect::Kind::smoke);
  paint_layers(INT_MIN, layer::kHud);
  paint_effects(frame, Effect::Kind::firework);
  paint_layers(layer::kHud + 1, INT_MAX);
}

// The room turns as a framed card, in front of its own dimmed sky.
void Painter::paint_turned(const Frame& frame, const Pose& view) {
  const Image& room = canvas.capture([&] { paint_room(frame, false); });
  if (view.scale < 1) {
    paint_background(frame);
    canvas.fill(kViewBox, {}, {kInk, 0.7});
    // The ink reaches 8 pixels beyond the room on each side and the marigold 4, so each shows as a
    // rim of 4 before scaling.
    canvas.fill(Box::centred(kViewWidth + 16, kViewHeight + 16), view, {kInk});
    canvas.fill(Box::centred(kViewWidth + 8, kViewHeight + 8), view, {kMarigold});
  }
  canvas.draw(room, kWholeImage, Box::centred(kViewWidth, kViewHeight), view, {});
  for (const Instance* instance : frame.instances) {
    const Class& rules = frame.world.class_of(*instance);
    // Pinned things stay upright with the view; the others turn with the room.
    if (is_above_room(rules)) paint_instance(frame, *instance, rules.pinned ? Pose{kViewCentre} : view);
  }
}

void Painter::paint_background(const Frame& frame) {
  const Eased<int>& background = frame.world.background;
  const double travelled = distance_travelled(frame.world, frame.between);
  const auto paint_one = [&](int which, double alpha) {
    gallery.draw(backgrounds_[std::clamp(which, 0, kBackgroundCount)],
                 {.age = frame.now, .travelled = travelled, .paint = {.alpha = alpha}});
  };
  const double arrived = background.before == background.value
                             ? 1
                             : ease((frame.now - background.since) / kStepsToChangeBackground);
  // The old background stays at full alpha beneath while the new one fades in, so the change does
  // not dip into darkness. After 3 of the 12 steps ease gets 0.25.
  if (arrived < 1) paint_one(background.before, 1);
  paint_one(background.value, arrived);
}

void Painter::paint_effects(const Frame& frame, Effect::Kind kind) {
  for (const Effect& effect : frame.world.effects) {
    if (effect.kind == kind) effects_.draw(effect, frame.now);
  }
}

void Painter::paint_instance(const Frame& frame, const Instance& instance, const Pose& view) {
  const World& world = frame.world;
  const Class& rules = world.class_of(instance);
  const auto place_of = [&](const Instance& one) {
    const Point in_room = tween(one, world.clock, frame.between);
    return view.apply({in_room.x - kViewCentre.x, in_room.y - kViewCentre.y});
  };
  const Point at = place_of(instance);
  // The backdrop runs on the room's clock, so the backdrops of different instances keep time; the
  // sprite further down gets the age of its own animation.
  Figure figure = {.pose = {at, view.clockwise, view.scale},
                   .age = frame.now,
                   .growth = growth_of(instance, rules.shape),
                   .flipped = instance.flipped,
                   .paint = {instance.blend}};
  const SpriteId backdrop = world.rules->resources.looks[number(instance.id)].backdrop;
  if (rules.ribbon_of.empty()) {
    gallery.draw(backdrop, figure);
  } else if (const Instance* next = next_on_ribbon(world, frame.instances, instance)) {
    gallery.draw(backdrop, reaching(figure, place_of(*next)));
  }

  if (rules.shown_number) {
    const Caption digits = {std::to_string(rules.shown_number(frame.progress)), kNumberSize, kWhite};
    // The box is centred on its point, so its top is negative, and taking that away puts the upper
    // edge at at.y. Digits 30 high are drawn 15 lower.
    lettering.draw(digits, {at.x, at.y - lettering.measure(digits).top});
  } else {
    figure.age = frame.now - instance.animation_start;
    figure.pose.scale *= rules.zoom;
    gallery.draw(instance.sprite, figure);
  }

  const std::vector<Caption>& captions = world.room_data().captions;
  // An index past the end means no caption.
  if (instance.caption < captions.size()) lettering.draw(captions[instance.caption], at);
}

}  // namespace rebote
