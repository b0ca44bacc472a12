/*
 * Turns captions into textures with SDL_ttf at the window's own pixel density, and draws them with
 * an outline, a shadow or neither. Measuring and drawing both go through the cache of blocks, so a
 * text still in it is not rendered again. Text is rendered in white and coloured when drawn;
 * colour and outline therefore have no part in the key.
 */
#include "platform/lettering.h"

#include <algorithm>
#include <cmath>

namespace rebote {
namespace {

// Several screens' worth. Counters and resizing would add to them for ever.
constexpr std::size_t kMostBlocks = 200;

// Both are shares of the text's size.
constexpr double kShadowDrop = 0.07;
constexpr double kOutlineWidth = 0.1;
// An outline is so many copies in a ring.
constexpr int kOutlineCopies = 16;

// Both are by Align.
constexpr int kLineAlignment[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
// A right-aligned text 80 wide starts 80 left of its point, a centred one 40.
constexpr double kShareLeftOfAnchor[] = {0, 0.5, 1};

TTF_Font* open_font(const std::filesystem::path& file) {
  TTF_Font* font = check(TTF_OpenFont(file.c_str(), Caption().size), "cannot read " + file.string());
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return font;
}

// Full red alone adds up to 255 and is not bright.
bool is_bright(Colour colour) { return (colour & 0xff) + (colour >> 8 & 0xff) + (colour >> 16) > 0xff; }

}  // namespace

// The library comes before the fonts, which need it to open. Members are destroyed in reverse
// order, so it also shuts down after them.
Lettering::Lettering(const std::filesystem::path& fonts, Canvas& canvas)
    : canvas_(&canvas),
      library_(TTF_Init(), "cannot draw text", TTF_Quit),
      display_(open_font(fonts / "Dosis-ExtraBold.otf")),
      fallback_(open_font(fonts / "NotoSans-Bold.ttf")) {}

// A combining mark sits right only on a letter of its own font, so a text is never split between the two.
TTF_Font* Lettering::font_for(const std::string& text) const {
  // The terminating zero is converted too, since the loop below stops at it. If the conversion
  // fails, the loop is skipped and the display font serves.
  const Owned<char, SDL_free> utf32(SDL_iconv_string("UTF-32LE", "UTF-8", text.c_str(), text.size() + 1));
  for (const auto* code = reinterpret_cast<const Uint32*>(utf32.get()); code && *code != 0; ++code) {
    if (*code != '\n' && !TTF_GlyphIsProvided32(display_.get(), SDL_SwapLE32(*code))) return fallback_.get();
  }
  return display_.get();
}

const Lettering::Block& Lettering::set(const Caption& caption) {
  const auto in_pixels = [this](int length) {
    return static_cast<int>(std::lround(length * canvas_->density().y));
  };
  const int size = std::max(1, in_pixels(caption.size));
  Key key = {caption.text, size, in_pixels(caption.wrap), caption.align};
  if (const auto found = blocks_.find(key); found != blocks_.end()) return found->second;
  // This ends all blocks at once, so a reference from an earlier call must not be kept across a
  // new one.
  if (blocks_.size() == kMostBlocks) blocks_.clear();

  TTF_Font* font = font_for(caption.text);
  // Size and alignment belong to the shared font and linger from the previous text, so both are
  // set before rendering.
  TTF_SetFontSize(font, size);
  TTF_SetFontWrappedAlign(font, kLineAlignment[number(caption.align)]);
  const Surface surface(TTF_RenderUTF8_Blended_Wrapped(font, caption.text.c_str(), {0xff, 0xff, 0xff, 0xff},
                                                       in_pixels(caption.wrap)));
  Block block;
  // There is none for a text without width.
  if (surface) block = {canvas_->upload(*surface), {1.0 * surface->w, 1.0 * surface->h}};
  return blocks_.emplace(std::move(key), std::move(block)).first->second;
}

Box Lettering::measure(const Caption& caption) {
  const Point size = set(caption).size;
  const double width = size.x / canvas_->density().x;
  const double height = size.y / canvas_->density().y;
  return Box{0, -height / 2, width, height / 2}.moved(
      caption.offset.x - width * kShareLeftOfAnchor[number(caption.align)], caption.offset.y);
}

void Lettering::draw(const Caption& caption, Point origin) {
  const Box box = measure(caption).moved(origin.x, origin.y);
  const Image& image = set(caption).image;
  if (!image.texture || !box.overlaps(kViewBox)) return;

  // On whole pixels, where it is sharpest.
  const auto lay = [&, density = canvas_->density()](Point shift, const Paint& paint) {
    // Corner and shift are rounded apart, so that a shadow keeps the same distance in pixels
    // wherever the text lies.
    const Point corner = {(std::round(box.left * density.x) + std::round(shift.x * density.x)) / density.x,
                          (std::round(box.top * density.y) + std::round(shift.y * density.y)) / density.y};
    canvas_->draw(image, kWholeImage, {0, 0, box.width(), box.height()}, {corner}, paint);
  };
  if (caption.outlined) {
    for (int i = 0; i < kOutlineCopies; ++i) {
      lay(velocity(360.0 * i / kOutlineCopies, caption.size * kOutlineWidth), {kInk});
    }
  } else if (is_bright(caption.colour)) {
    lay({0, caption.size * kShadowDrop}, {kInk, 0.85});
  }
  // Last, so that it covers the middle of its outline or shadow.
  lay({}, {caption.colour});
}

}  // namespace rebote
