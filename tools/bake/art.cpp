// Bakes the sprites of one art sheet into PNG files.

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <span>
#include <sstream>

#include "content/sprite_sheet.h"

namespace rebote {
namespace {

template <auto release>
struct Release {
  void operator()(auto* resource) const { release(resource); }
};
using Surface = std::unique_ptr<cairo_surface_t, Release<cairo_surface_destroy>>;

// A sheet is a library of drawings: all that stands inside its <svg> element.
std::string read_drawings(const std::filesystem::path& file) {
  std::ostringstream contents;
  contents << std::ifstream(file).rdbuf();
  const std::string svg = contents.str();
  const std::size_t begin = svg.find('>', svg.find("<svg"));
  const std::size_t end = svg.rfind("</svg>");
  if (end == std::string::npos || begin >= end) throw std::runtime_error(file.string() + " is not SVG");
  return svg.substr(begin + 1, end - begin - 1);
}

void check(GError* error) {
  if (!error) return;
  const std::unique_ptr<GError, Release<g_error_free>> owned(error);
  throw std::runtime_error(error->message);
}

Surface render(const Sprite& sprite, const std::string& drawing, const std::string& drawings) {
  const Box box = sprite.picture();
  const double width = std::max(1.0, std::round(box.width() * sprite.resolution));
  const double height = std::max(1.0, std::round(box.height() * sprite.resolution));
  const std::string svg = fmt::format(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">)svg"
      R"svg(<defs>{}</defs><use href="#{}" transform="scale({} {})"/></svg>)svg",
      box.left, box.top, box.width(), box.height(), drawings, drawing, sprite.zoom,
      sprite.flip ? -sprite.zoom : sprite.zoom);

  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, Release<g_object_unref>> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  check(error);
  if (!rsvg_handle_has_sub(handle.get(), ("#" + drawing).c_str())) {
    throw std::runtime_error(fmt::format("the sheet has no drawing '{}'", drawing));
  }

  Surface surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height)));
  const std::unique_ptr<cairo_t, Release<cairo_destroy>> canvas(cairo_create(surface.get()));
  const RsvgRectangle viewport = {0, 0, width, height};
  rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error);
  check(error);
  return surface;
}

bool is_blank(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const std::span bytes(cairo_image_surface_get_data(surface),
                        cairo_image_surface_get_stride(surface) * cairo_image_surface_get_height(surface));
  return std::ranges::all_of(bytes, [](unsigned char byte) { return byte == 0; });
}

void bake(const Sprite& sprite, const std::string& drawings, const std::filesystem::path& folder) {
  for (std::size_t i = 0; i < sprite.drawings.size(); ++i) {
    const Surface surface = render(sprite, sprite.drawings[i], drawings);
    if (is_blank(surface.get())) throw std::runtime_error("nothing is drawn inside its bounds");
    const std::filesystem::path file = folder / sprite.image_file(i);
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
      throw std::runtime_error("cannot write " + file.string());
    }
  }
}

void bake_sheet(const std::filesystem::path& table, const std::filesystem::path& folder) {
  const std::string drawings = read_drawings(std::filesystem::path(table).replace_extension(".svg"));
  for (const Sprite& sprite : read_sprite_sheet(table)) {
    try {
      bake(sprite, drawings, folder);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("{}: sprite {}: {}", table.string(), sprite.name, error.what()));
    }
  }
}

}  // namespace
}  // namespace rebote

int main(int argc, char** argv) {
  CLI::App app("Bakes the sprites of one art sheet into PNG files.");
  std::filesystem::path table;
  std::filesystem::path folder;
  app.add_option("table", table, "The sheet's table, beside its SVG file")->required();
  app.add_option("folder", folder, "Where the images go")->required();
  CLI11_PARSE(app, argc, argv);
  try {
    rebote::bake_sheet(table, folder);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
