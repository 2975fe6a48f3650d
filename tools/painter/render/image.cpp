// Draws with librsvg and Cairo.
#include "painter/render/image.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace painter {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// The surface borrows the image's pixels without copying, so the image must outlive it and not be
// resized meanwhile. The cast is there because Cairo takes only a mutable pointer.
Surface SurfaceOf(const Image& image) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels.data()));
  return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4),
          cairo_surface_destroy};
}

// The surface handle dies at the end of this expression, but the Cairo context holds its own
// reference. Drawing lands directly in the image.
Canvas CanvasOf(Image& image) { return {cairo_create(SurfaceOf(image).get()), cairo_destroy}; }

void ThrowIfSet(GError* error) {
  if (!error) return;
  // Copied first, since freeing the error frees its text too.
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

// Wraps the bare elements in a root whose viewBox maps `view` onto the pixel size. The two axes
// scale independently, so a view of other proportions is stretched rather than letterboxed.
Document Parse(const std::string& svg, const Box& view, int width, int height) {
  const std::string text =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
                  R"(preserveAspectRatio="none" stroke-linejoin="round" stroke-linecap="round" font-family="Vollkorn" )"
                  R"(text-rendering="geometricPrecision">{}</svg>)",
                  width, height, view.x, view.y, view.w, view.h, svg);
  GError* error = nullptr;
  Document document(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                    g_object_unref);
  ThrowIfSet(error);
  return document;
}

// Never less than 1, so that a sliver of 0.3 pixels still yields an image.
int Pixels(double length) { return std::max(1, static_cast<int>(std::lround(length))); }

// The rectangle of the pixels that `svg` really covers within `bounds`.
Box InkedPart(const std::string& svg, const Box& bounds) {
  constexpr int kSide = 128;
  Image image(kSide, kSide);
  // The longer side sets a square cell, so the shape is not distorted. The floor of 1 keeps the
  // step above zero for empty bounds.
  const double step = std::max({bounds.w, bounds.h, 1.0}) / kSide;
  image.DrawSvg(svg, {bounds.x, bounds.y, step * kSide, step * kSide});
  int left = kSide, top = kSide, right = 0, bottom = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (image.pixels[y * kSide + x] == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      // Rows are visited downwards, so the latest inked one is also the lowest.
      bottom = y + 1;
    }
  }
  // Nothing was inked at this resolution, so the bounds are the best answer.
  if (right == 0) return bounds;
  return {bounds.x + left * step, bounds.y + top * step, (right - left) * step, (bottom - top) * step};
}

}  // namespace

Image::Image(const Box& box, double scale) : Image(Pixels(box.w * scale), Pixels(box.h * scale)) {}

void Image::DrawSvg(const std::string& svg, const Box& view) {
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* error = nullptr;
  rsvg_handle_render_document(Parse(svg, view, width, height).get(), CanvasOf(*this).get(), &viewport, &error);
  ThrowIfSet(error);
}

void Image::Draw(const Image& other, const Box& place, double opacity, cairo_operator_t mode) {
  const Canvas canvas = CanvasOf(*this);
  cairo_translate(canvas.get(), place.x, place.y);
  // Maps the other image's pixels onto `place`: 100 pixels put into a width of 50 are scaled by
  // 0.5. It must follow the translation, or the position would be scaled as well.
  cairo_scale(canvas.get(), place.w / other.width, place.h / other.height);
  cairo_rectangle(canvas.get(), 0, 0, other.width, other.height);
  // The padding set below repeats the border pixels without end, so without the clip they would
  // smear over the whole canvas. The padding itself keeps scaled edges from fading into
  // transparency.
  cairo_clip(canvas.get());
  cairo_set_source_surface(canvas.get(), SurfaceOf(other).get(), 0, 0);
  cairo_pattern_set_extend(cairo_get_source(canvas.get()), CAIRO_EXTEND_PAD);
  cairo_set_operator(canvas.get(), mode);
  cairo_paint_with_alpha(canvas.get(), opacity);
}

void Image::Draw(const Image& other, double x, double y) {
  Draw(other, {x, y, static_cast<double>(other.width), static_cast<double>(other.height)});
}

Box MeasureSvg(const std::string& svg) {
  // View and viewport are the same size, so the measured rectangle is already in the units of the
  // SVG.
  constexpr int kSide = 4096;
  const RsvgRectangle viewport{0, 0, kSide, kSide};
  RsvgRectangle ink{};
  GError* error = nullptr;
  // The added group gives the whole run one id by which the library can measure it.
  const Document document = Parse(R"(<g id="measured">)" + svg + "</g>", {0, 0, kSide, kSide}, kSide, kSide);
  rsvg_handle_get_geometry_for_layer(document.get(), "#measured", &viewport, &ink, nullptr, &error);
  ThrowIfSet(error);
  const Box bounds{ink.x, ink.y, ink.width, ink.height};
  // The library boxes the box of whatever is turned, so that a slanted key would measure nearly twice its size.
  return svg.find("rotate(") == svg.npos ? bounds : InkedPart(svg, bounds);
}

}  // namespace painter
