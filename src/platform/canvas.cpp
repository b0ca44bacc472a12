/*
 * Turns places in the view into window pixels and draws images as textured triangles through SDL.
 * begin_frame() comes before the draws of a frame, since it sets the viewport and the density by
 * which draw() multiplies. upload() works out an image's opacity and coverage once, and
 * premultiplies its pixels where the renderer allows; draw() and blend_mode() must make the same
 * distinction, or colours come out wrong. capture() sends the same drawing to a texture instead of
 * the window.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/coverage.h"

namespace rebote {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

bool is_software(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The source colour already contains its alpha and counts in full. `beneath` says how much of the
// picture below remains: ONE adds light, ONE_MINUS_SRC_ALPHA covers.
SDL_BlendMode premultiplied(SDL_BlendFactor beneath) {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, beneath, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    beneath, SDL_BLENDOPERATION_ADD);
}

Texture make_texture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height) {
  Texture texture(
      check(SDL_CreateTexture(renderer, kFormat, access, width, height), "cannot make a texture"));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer) : renderer_(renderer), software_(is_software(renderer)) {
  // One opaque white texel, which fill() stretches and tints. The surface borrows this variable,
  // which lives until upload() has copied it.
  Uint32 pixel = UINT32_MAX;
  const Surface dot(SDL_CreateRGBSurfaceWithFormatFrom(&pixel, 1, 1, 32, sizeof pixel, kFormat));
  white_ = upload(*check(dot.get(), "cannot make a texture"));
}

void Canvas::begin_frame() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Box box = letterbox(width, height);
  const SDL_Rect viewport = {static_cast<int>(box.left), static_cast<int>(box.top),
                             static_cast<int>(box.width()), static_cast<int>(box.height())};
  // The capture texture has the viewport's size, so a change drops it and the next capture() makes
  // one that fits.
  if (!SDL_RectEquals(&viewport, &viewport_)) capture_ = {};
  viewport_ = viewport;
  density_ = {box.width() / kViewWidth, box.height() / kViewHeight};
  copies_ = 0;

  // SDL clears the whole target whatever the viewport is, so the bars beside the view turn black
  // too.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  SDL_RenderSetViewport(renderer_, &viewport_);
}

Image Canvas::upload(SDL_Surface& surface) const {
  // A copy in the common format, so that premultiplying leaves the caller's surface untouched.
  const Surface copy(check(SDL_ConvertSurfaceFormat(&surface, kFormat, 0), "cannot convert a picture"));
  const std::span pixels(static_cast<const Uint32*>(copy->pixels), copy->h * copy->pitch / sizeof(Uint32));
  Image image = {make_texture(renderer_, SDL_TEXTUREACCESS_STATIC, copy->w, copy->h),
                 std::ranges::all_of(pixels, [](Uint32 pixel) { return pixel >> 24 == SDL_ALPHA_OPAQUE; }),
                 coverage_of(*copy), pixels.size_bytes()};
  // Otherwise filtering would draw the black of clear texels into every bright edge.
  if (!software_ && !image.opaque) {
    SDL_PremultiplyAlpha(copy->w, copy->h, kFormat, copy->pixels, copy->pitch, kFormat, copy->pixels,
                         copy->pitch);
  }
  check(SDL_UpdateTexture(image.texture.get(), nullptr, copy->pixels, copy->pitch), "cannot fill a texture");
  return image;
}

SDL_BlendMode Canvas::blend_mode(const Image& image, const Paint& paint) const {
  if (paint.additive) return software_ ? SDL_BLENDMODE_ADD : premultiplied(SDL_BLENDFACTOR_ONE);
  // Nothing shows through, so the pixels can simply be copied. An opaque image at alpha 0.5 still
  // blends; it was not premultiplied, but with full alpha that would have changed nothing.
  if (image.opaque && paint.alpha >= 1) return SDL_BLENDMODE_NONE;
  return software_ ? SDL_BLENDMODE_BLEND : premultiplied(SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

void Canvas::draw(const Image& image, const Box& part, const Box& place, const Pose& pose,
                  const Paint& paint) {
  const double alpha = std::clamp(paint.alpha, 0.0, 1.0);
  if (alpha == 0) return;
  // Premultiplied drawing needs the alpha in the tint as well: a channel of 200 at alpha 0.5
  // becomes 100. The software renderer keeps 200 and applies the alpha itself.
  const auto channel = [&](int shift) {
    return static_cast<Uint8>((paint.tint >> shift & 0xff) * (software_ ? 1 : alpha));
  };
  const SDL_Color colour = {channel(0), channel(8), channel(16), static_cast<Uint8>(alpha * 0xff)};

  // Neighbours give the very same corners, so no pixel falls between two tiles.
  const auto vertex = [&](double u, double v) {
    const auto pixel = [this](double at) { return static_cast<float>(software_ ? std::round(at) : at); };
    // A share of the image becomes a share of the place. With a part from 0.5 to 1 and a place
    // from 0 to 40, u = 0.75 lies halfway, at 20.
    const Point at = pose.apply({std::lerp(place.left, place.right, (u - part.left) / part.width()),
                                 std::lerp(place.top, place.bottom, (v - part.top) / part.height())});
    return SDL_Vertex{{pixel(at.x * density_.x), pixel(at.y * density_.y)},
                      colour,
                      {static_cast<float>(u), static_cast<float>(v)}};
  };
  vertices_.clear();
  for (const Box& covered : image.coverage) {
    const Box box = {std::max(covered.left, part.left), std::max(covered.top, part.top),
                     std::min(covered.right, part.right), std::min(covered.bottom, part.bottom)};
    // A covered box outside the part asked for comes out with no size, or a negative one.
    if (box.width() <= 0 || box.height() <= 0) continue;
    // Two triangles meet along the line from `first` to `opposite`, which makes six vertices for
    // each box.
    const SDL_Vertex first = vertex(box.left, box.top);
    const SDL_Vertex opposite = vertex(box.right, box.bottom);
    vertices_.insert(vertices_.end(), {first, vertex(box.right, box.top), opposite, first, opposite,
                                       vertex(box.left, box.bottom)});
  }
  if (vertices_.empty()) return;

  SDL_SetTextureBlendMode(image.texture.get(), blend_mode(image, paint));
  SDL_RenderGeometry(renderer_, image.texture.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                     nullptr, 0);
  // Counts once for all the boxes of the image, and not at all when nothing was visible.
  ++copies_;
}

void Canvas::fill(const Box& place, const Pose& pose, const Paint& paint) {
  draw(white_, kWholeImage, place, pose, paint);
}

const Image& Canvas::capture(const std::function<void()>& draw_view) {
  if (!capture_.texture) {
    // It counts as opaque and fully covered because the clear below fills it with the draw colour,
    // which begin_frame() sets to opaque black.
    capture_ = {
        make_texture(renderer_, SDL_TEXTUREACCESS_TARGET, viewport_.w, viewport_.h), true, {kWholeImage}};
  }
  // SDL gives the texture a viewport of its own that covers it whole, and brings back the window's
  // with the null target. The view therefore lands at the texture's corner, without the bars.
  SDL_SetRenderTarget(renderer_, capture_.texture.get());
  SDL_RenderClear(renderer_);
  draw_view();
  SDL_SetRenderTarget(renderer_, nullptr);
  return capture_;
}

}  // namespace rebote
