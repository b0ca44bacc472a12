/*
 * Finds words that are cut off, overlap each other or leave the picture they stand on. read goes
 * through a world in drawing order and gathers texts and pictures; faults then judges what the
 * last read gathered, so read has to come first. Checks of travelling words and dialogs stand
 * apart and leave those lists alone. All of them measure text with the real lettering on an
 * offscreen window, so results depend on the window's size.
 */
#include "frontend/proofreader.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "catalog/rooms.h"
#include "platform/dialog_box.h"
#include "platform/painter.h"
#include "platform/screen.h"
#include "support/playground.h"

namespace rebote {
namespace {

// As the painter draws a number in place of a sprite.
constexpr int kNumberSize = 26;
// A share of the text's size, as the lettering rims it.
constexpr double kOutlineWidth = 0.1;
// Half a pixel for rounding at the window's resolution.
constexpr double kSlack = 0.5;

// Line breaks become spaces, so that a fault stays on one line.
std::string quoted(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  return '"' + text + '"';
}

std::string shown(const Box& box) {
  std::ostringstream out;
  out << '[' << box.left << ", " << box.top << ", " << box.right << ", " << box.bottom << ']';
  return out.str();
}

// Each edge may pass the outer one by kSlack: with an outer left edge at 0, -0.4 is inside and
// -0.6 is not.
bool inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left - kSlack && inner.top >= outer.top - kSlack &&
         inner.right <= outer.right + kSlack && inner.bottom <= outer.bottom + kSlack;
}

double area(const Box& box) { return box.width() * box.height(); }

// The part of a drawing that is meant for words, where it is less than the drawing: the heading's plate on
// the ribbon, and the dark fields of the page and the card. In the drawing's own pixels, around its position.
const std::map<std::string, Box, std::less<>> kFields = {
    {"ribbon", {-155, -21, 155, 21}},
    {"page_field", {-366, -153, 366, 165}},
    {"card_field", {-306, -128, 306, 140}},
};

}  // namespace

// The screen has to be declared before the painter, which is built on its renderer and destroyed
// first.
struct Proofreader::Window {
  Window(int width, int height)
      : screen(Screen::Mode::offscreen, width, height), painter(shipped_content(), screen.renderer()) {
    painter.canvas.begin_frame();
  }

  Screen screen;
  Painter painter;
};

Proofreader::Proofreader(int width, int height)
    : unseen_(std::make_unique<Window>(width, height)),
      window_(std::to_string(width) + " x " + std::to_string(height)) {}

// Defined here because unique_ptr needs the complete Window to delete it.
Proofreader::~Proofreader() = default;

// An outline widens the box on all four sides by a tenth of the text's size: 3 units at size 30.
Box Proofreader::measure(const Caption& caption) {
  const Box box = unseen_->painter.lettering.measure(caption);
  if (!caption.outlined) return box;
  const double ring = caption.size * kOutlineWidth;
  return {box.left - ring, box.top - ring, box.right + ring, box.bottom + ring};
}

// All three lists are emptied together, because texts_ and holders_ point into pictures_.
void Proofreader::read(const World& world, const Progress& progress, const ClassSet& left_out) {
  texts_.clear();
  pictures_.clear();
  holders_.clear();
  std::vector<const Instance*> shown;
  for (const Instance& instance : world.roster.living()) {
    if (!world.class_of(instance).hidden && !left_out.contains(instance.id)) shown.push_back(&instance);
  }
  // Lower layers come first, and equal layers keep the roster's order. Both add_text and
  // add_pictures depend on this: a text can only be held by a picture added before it, and a
  // picture that fills the view wipes out what came earlier.
  std::ranges::stable_sort(shown, {}, [&](const Instance* one) { return world.class_of(*one).layer; });

  const std::vector<Caption>& captions = world.room_data().captions;
  for (const Instance* instance : shown) {
    const Class& rules = world.class_of(*instance);
    const Point at = instance->position;
    // A level's own pieces pass behind the words that stand over it, and hold none.
    const bool holds = rules.pinned || !is_playable(world.room);
    // The backdrop goes in before the sprite, and without the class's zoom.
    if (holds) add_pictures(world, *instance, world.rules->resources.looks[number(instance->id)].backdrop, 1);
    if (rules.shown_number) {
      const Caption digits = {std::to_string(rules.shown_number(progress)), kNumberSize};
      const Box box = measure(digits);
      // Puts the top edge of the digits at the instance's position: with a top of -13 and a
      // position of 100, the box moves by 113 and starts at 100.
      add_text(digits.text, box.moved(at.x, at.y - box.top), at);
    } else if (holds) {
      add_pictures(world, *instance, instance->sprite, rules.zoom);
    }
    // An index past the end means that the instance has no caption.
    if (instance->caption < captions.size()) {
      const Caption& caption = captions[instance->caption];
      add_text(caption.text, measure(caption).moved(at.x, at.y),
               {at.x + caption.offset.x, at.y + caption.offset.y});
    }
  }
}

// Follows the chain of sprites drawn over one another until there is none left. The step to the
// next link stands in the loop's header, so a skipped sprite does not end the chain.
void Proofreader::add_pictures(const World& world, const Instance& instance, SpriteId sprite, double zoom) {
  const Content& content = shipped_content();
  for (; sprite != SpriteId::none; sprite = content.find_sprite(content.sprites[number(sprite)].over)) {
    const Sprite& art = content.sprites[number(sprite)];
    // A glow or a burst, which turns, fades or adds light, is no surface to write on.
    if (art.drawings.empty() || art.additive || art.spin != 0 || !art.alpha.empty()) continue;
    // As the gallery stretches and hangs it.
    const auto field = kFields.find(art.name);
    Box place = field == kFields.end() ? art.picture() : field->second;
    // Each edge moves by as much as the instance's shape differs from the usual one: a right edge
    // 20 further out takes the picture's from 90 to 110. A flipped shape is turned back first,
    // since the picture is still upright here and is flipped as a whole afterwards.
    if (art.fit != Fit::fixed) {
      const Box shape = instance.flipped ? instance.shape.upside_down() : instance.shape;
      const Box& usual = world.class_of(instance).shape;
      place = {place.left + shape.left - usual.left, place.top + shape.top - usual.top,
               place.right + shape.right - usual.right, place.bottom + shape.bottom - usual.bottom};
    }
    if (instance.flipped) place = place.upside_down();
    // The zoom works around the drawing's own origin, so it has to come before the move to the
    // instance's position.
    place = Box{place.left * zoom, place.top * zoom, place.right * zoom, place.bottom * zoom}.moved(
        instance.position.x, instance.position.y);
    // The arguments are in this order on purpose: the view lies inside the picture, which
    // therefore covers everything. Such a picture is not stored itself, so words on it alone have
    // no holder.
    if (inside(kViewBox, place)) {
      // It hides all that came before.
      texts_.clear();
      pictures_.clear();
      holders_.clear();
      continue;
    }
    // Held by pointer so that the addresses in texts_ and holders_ stay valid while the vector
    // grows.
    pictures_.push_back(std::make_unique<Picture>(Picture{art.name, place}));
  }
}

// The holder is the smallest picture around the anchor: on a button of 200 by 60 that lies on a
// card of 600 by 300, it is the button. At equal areas the earlier picture stays. Where none
// contains the anchor, the holder is null.
void Proofreader::add_text(const std::string& words, const Box& box, Point anchor) {
  const Picture* holder = nullptr;
  for (const auto& picture : pictures_) {
    if (picture->box.contains(anchor) && (!holder || area(picture->box) < area(holder->box))) {
      holder = picture.get();
    }
  }
  if (holder && std::ranges::find(holders_, holder) == holders_.end()) holders_.push_back(holder);
  texts_.push_back({words, box, holder});
}

std::vector<std::string> Proofreader::faults() const {
  std::vector<std::string> found;
  for (auto text = texts_.begin(); text != texts_.end(); ++text) {
    // Words wholly out of view are not judged; those partly out of view are.
    if (!text->box.overlaps(kViewBox)) continue;
    const std::string name = quoted(text->words) + " " + shown(text->box);
    if (!inside(text->box, kViewBox)) found.push_back(name + " is cut off by the edge of the view");
    if (text->holder && !inside(text->box, text->holder->box)) {
      found.push_back(name + " leaves its " + text->holder->name + " " + shown(text->holder->box));
    }
    // Starting after the current text reports each overlapping pair once.
    for (auto other = std::next(text); other != texts_.end(); ++other) {
      if (text->box.overlaps(other->box)) {
        found.push_back(name + " overlaps " + quoted(other->words) + " " + shown(other->box));
      }
    }
    for (const Picture* other : holders_) {
      // Lying wholly inside another text's holder is fine, as a button's words do within the card
      // beneath it. Only crossing its edge is a fault.
      if (other != text->holder && text->box.overlaps(other->box) && !inside(text->box, other->box)) {
        found.push_back(name + " runs over the edge of a " + other->name + " " + shown(other->box));
      }
    }
  }
  return found;
}

// For words that move sideways: leaving by the left or right is no fault, but they have to fit
// between top and bottom and be no wider than the view. Overlaps are judged at the positions the
// world has now, so other moments need further calls.
std::vector<std::string> Proofreader::travelling_faults(const World& world) {
  std::vector<Text> travelling;
  const std::vector<Caption>& captions = world.room_data().captions;
  for (const Instance& instance : world.roster.living()) {
    // Unlike in read, pictures play no part here, so neither layers nor holders are needed.
    if (world.class_of(instance).hidden || instance.caption >= captions.size()) continue;
    const Caption& caption = captions[instance.caption];
    travelling.push_back(
        {caption.text, measure(caption).moved(instance.position.x, instance.position.y), nullptr});
  }
  std::vector<std::string> found;
  for (auto text = travelling.begin(); text != travelling.end(); ++text) {
    const std::string name = quoted(text->words) + " " + shown(text->box);
    if (text->box.top < kViewBox.top - kSlack || text->box.bottom > kViewBox.bottom + kSlack) {
      found.push_back(name + " is cut off by the top or the bottom of the view");
    }
    if (text->box.width() > kViewBox.width()) found.push_back(name + " is wider than the view");
    for (auto other = std::next(text); other != travelling.end(); ++other) {
      if (text->box.overlaps(other->box)) {
        found.push_back(name + " meets " + quoted(other->words) + " " + shown(other->box));
      }
    }
  }
  return found;
}

// Builds the dialog with the same lettering that measures it, then checks three things: the panel
// lies within the view, the words within the panel, and no button lies under the words.
std::vector<std::string> Proofreader::dialog_faults(std::string_view message, bool question) {
  const DialogBox box(question ? DialogBox::Kind::question : DialogBox::Kind::message, message,
                      unseen_->painter.lettering);
  const Box words = measure(box.text());
  const Box& panel = box.panel();
  std::vector<std::string> found;
  const std::string name = quoted(std::string(message)) + " " + shown(words);
  if (!inside(panel, kViewBox))
    found.push_back("its panel " + shown(panel) + " is cut off by the edge of the view");
  if (!inside(words, panel)) found.push_back(name + " leaves its panel " + shown(panel));
  for (const Box& button : box.buttons()) {
    if (words.overlaps(button)) found.push_back(name + " overlaps a button " + shown(button));
  }
  return found;
}

}  // namespace rebote
