/*
 * Reads sprite images when they are first needed, keeps them as textures within a limit of memory,
 * and draws sprites as their sheets say. Drawing goes up the chain of sprites laid over one
 * another; for each it works out pose and paint from the age, cuts the picture into rows and
 * columns, fetches the image and draws the pieces. Fetching stamps the entry with a rising count,
 * by which the longest unused are dropped. A chain must end in SpriteId::none, or the loops along
 * it would not stop.
 */
#include "platform/gallery.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace rebote {
namespace {

// How far through its pass the sprite is, from 0 to 1.
double phase_of(const Sprite& sprite, double age) {
  const double passes = std::max(0.0, age) / sprite.steps;
  // With 10 steps and an age of 25, a looping sprite is at 0.5 and another stays at 1.
  return sprite.loop ? passes - std::floor(passes) : std::min(passes, 1.0);
}

// The values lie evenly over the pass: 0, 1, 0.5 at phase 0.75 gives 0.75. An empty curve gives 1,
// which as a factor changes nothing.
double value_at(const std::vector<double>& curve, double phase) {
  if (curve.empty()) return 1;
  const double place = phase * static_cast<double>(curve.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return std::lerp(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - std::floor(place));
}

// A box that holds all that can be seen of a picture with this pose, in the picture's own coordinates.
Box visible_part(const Pose& pose) {
  const Point middle = pose.undo(kViewCentre);
  // More than the true diagonal, so the box covers the view at whatever angle.
  const double diagonal = kViewWidth + kViewHeight;
  const Box box = pose.clockwise == 0 ? Box::centred(kViewWidth / pose.scale, kViewHeight / pose.scale)
                                      : Box::centred(diagonal / pose.scale, diagonal / pose.scale);
  return box.moved(middle.x, middle.y);
}

Box stretched(const Box& picture, const Box& growth) {
  return {picture.left + growth.left, picture.top + growth.top, picture.right + growth.right,
          picture.bottom + growth.bottom};
}

}  // namespace

Gallery::Gallery(const Content& content, Canvas& canvas) : content_(&content), canvas_(&canvas) {
  for (const Sprite& sprite : content.sprites) {
    entries_.push_back({std::vector<Image>(sprite.drawings.size()),
                        sprite.over.empty() ? SpriteId::none : content.find_sprite(sprite.over)});
  }
}

const Image& Gallery::image(SpriteId id, std::size_t drawing) {
  Entry& entry = entries_[number(id)];
  // Stamped before make_room runs, which must not drop the image about to be returned.
  entry.last_use = ++uses_;
  Image& image = entry.images[drawing];
  if (!image.texture) {
    const std::string file = content_->image_file(id, drawing);
    const Surface surface(check(IMG_Load(file.c_str()), "cannot read " + file));
    image = canvas_->upload(*surface);
    bytes_ += image.bytes;
    make_room();
  }
  return image;
}

void Gallery::make_room() {
  while (bytes_ > kMostBytes) {
    // An entry never read, or emptied here, has the highest count and so is chosen last.
    Entry& oldest = *std::ranges::min_element(entries_, {}, &Entry::last_use);
    if (oldest.last_use == uses_) return;  // the one being drawn
    for (Image& image : oldest.images) bytes_ -= std::exchange(image, {}).bytes;
    // Without this the emptied entry would be the oldest again and the loop would not end.
    oldest.last_use = kUnread;
  }
}

bool Gallery::read_ahead(SpriteId sprite) {
  for (; sprite != SpriteId::none; sprite = entries_[number(sprite)].over) {
    const std::vector<Image>& images = entries_[number(sprite)].images;
    const auto unread = std::ranges::find_if(images, [](const Image& one) { return !one.texture; });
    if (unread == images.end()) continue;
    image(sprite, unread - images.begin());
    return true;
  }
  return false;
}

void Gallery::draw(SpriteId sprite, const Figure& figure) {
  for (; sprite != SpriteId::none; sprite = entries_[number(sprite)].over) draw_layer(sprite, figure);
}

void Gallery::draw_over(SpriteId sprite, const Box& place) {
  if (sprite == SpriteId::none) return;
  const Box picture = content_->sprites[number(sprite)].picture();
  // The sprites over it get the same shifts of their edges, not the same box. One with Fit::fixed
  // ignores them.
  draw(sprite, {.growth = {place.left - picture.left, place.top - picture.top, place.right - picture.right,
                           place.bottom - picture.bottom}});
}

void Gallery::draw_layer(SpriteId id, const Figure& figure) {
  const Sprite& sprite = content_->sprites[number(id)];
  const double phase = phase_of(sprite, figure.age);
  const double mirror = figure.flipped ? -1 : 1;
  const Pose pose = {figure.pose.position, figure.pose.clockwise + sprite.spin * phase * mirror,
                     figure.pose.scale * value_at(sprite.scale, phase)};
  // The scale is a divisor in visible_part, and the choice of a drawing below needs at least one.
  if (sprite.drawings.empty() || pose.scale <= 0) return;

  const Box picture = sprite.picture();
  // The cutting is done on the upright picture; the rows are turned over only as they are drawn.
  const Box visible = figure.flipped ? visible_part(pose).upside_down() : visible_part(pose);
  Box place = sprite.fit == Fit::fixed ? picture : stretched(picture, figure.growth);
  Profile across = {sprite.fit, picture.width(), sprite.border.left, sprite.border.right};
  if (sprite.parallax > 0) {
    // Tiles from the last whole one that has slid past the left edge.
    const double shifted = picture.left - figure.travelled * sprite.parallax;
    // With picture.left and visible.left at 0, a width of 100 and 125 slid past, the first tile
    // starts at -25.
    place.left = shifted + std::floor((visible.left - shifted) / picture.width()) * picture.width();
    place.right = visible.right + picture.width();
    across.fit = Fit::tile;
  }
  // Tested before the image is fetched, so that a sprite out of sight is neither read nor marked
  // as used.
  if (!place.overlaps(visible)) return;
  cut(across, {place.left, place.right}, {visible.left, visible.right}, columns_);
  cut({sprite.fit, picture.height(), sprite.border.top, sprite.border.bottom}, {place.top, place.bottom},
      {visible.top, visible.bottom}, rows_);

  const std::size_t count = sprite.drawings.size();
  const Image& drawing =
      image(id, std::min(static_cast<std::size_t>(phase * static_cast<double>(count)), count - 1));
  const Paint paint = {sprite.tint ? figure.paint.tint : kWhite,
                       figure.paint.alpha * value_at(sprite.alpha, phase),
                       figure.paint.additive || sprite.additive};
  for (const Slice& row : rows_) {
    for (const Slice& column : columns_) {
      canvas_->draw(drawing, {column.part.from, row.part.from, column.part.to, row.part.to},
                    {column.place.from, row.place.from * mirror, column.place.to, row.place.to * mirror},
                    pose, paint);
    }
  }
}

}  // namespace rebote
