/*
 * Renders an SVG document with librsvg onto a cairo surface that draws straight into the image's
 * own bytes, then puts the channels in RGBA order.
 */
#include "tools/bake/svg/Drawing.h"

#include <librsvg/rsvg.h>

#include <bit>
#include <cmath>
#include <memory>

#include "tools/bake/Source.h"

namespace bake {
namespace {

using engine::Image;

template <class T, class Release>
std::unique_ptr<T, Release> owned(T* object, Release release) {
  return {object, release};
}

// Forgives the rounding error of a size that is meant to be whole.
int wholePixels(double pixels) {
  // 32.005 gives 32 and 32.2 gives 33; the least is 1.
  return std::max(static_cast<int>(std::ceil(pixels - 0.01)), 1);
}

// Cairo keeps a pixel as one word, alpha in its top byte.
void reorderToRgba(Image& image) {
  for (size_t i = 0; i < image.bytes.size(); i += Image::CHANNELS) {
    // In little-endian memory the word reads blue, green, red, alpha, so only the first and third
    // bytes trade places. Colours stay multiplied by alpha, as cairo keeps them.
    std::swap(image.bytes[i], image.bytes[i + 2]);
  }
  static_assert(std::endian::native == std::endian::little);
}

}  // namespace

Image Drawing::render() const {
  const RsvgRectangle viewport{0, 0, size.width * density, size.height * density};
  Image image(wholePixels(viewport.width), wholePixels(viewport.height));
  // The surface borrows the image's bytes, so they must not be reallocated while it exists.
  const auto surface = owned(
      cairo_image_surface_create_for_data(image.bytes.data(), CAIRO_FORMAT_ARGB32, image.width,
                                          image.height, image.width * Image::CHANNELS),
      cairo_surface_destroy);
  const auto pen = owned(cairo_create(surface.get()), cairo_destroy);

  GError* error = nullptr;
  const auto* bytes = reinterpret_cast<const guint8*>(svg.data());
  const auto handle = owned(rsvg_handle_new_from_data(bytes, svg.size(), &error), g_object_unref);
  if (!handle || !rsvg_handle_render_document(handle.get(), pen.get(), &viewport, &error)) {
    fail(place, error ? owned(error, g_error_free)->message : "cannot be drawn");
  }
  // Cairo may hold drawing back until it is flushed, so this comes before the bytes are touched.
  cairo_surface_flush(surface.get());
  reorderToRgba(image);
  return image;
}

}  // namespace bake
