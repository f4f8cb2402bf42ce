/*
 * Draws an SVG once at twice its size and shrinks that image two times, giving PNG bytes for three
 * densities. Draw makes the large surface with librsvg and cairo, Halved derives the smaller ones,
 * and EncodePng turns cairo's premultiplied pixels into straight ones before libpng packs them.
 * The functions share no state, so separate calls can run side by side.
 */
#include "bake/output/PictureRenderer.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace Lumenfall {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// The bytes lie in the order of PNG_FORMAT_RGBA, so a vector of these goes to libpng as it is.
struct Pixel {
  std::uint8_t red, green, blue, alpha;
};

struct Bitmap {
  int width;
  int height;
  std::vector<Pixel> pixels;
};

Surface BlankSurface(int width, int height) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  // On failure cairo returns a surface in an error state and not null, so only the status tells;
  // zero means success.
  if (const auto status = cairo_surface_status(surface.get())) throw std::runtime_error(cairo_status_to_string(status));
  return surface;
}

Surface Draw(const std::string& svg, int width, int height) {
  Surface surface = BlankSurface(width, height);
  const Pen pen(cairo_create(surface.get()), cairo_destroy);
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  const RsvgRectangle whole = {0, 0, static_cast<double>(width), static_cast<double>(height)};
  // The document is fitted into `whole`, so this rectangle decides the scale and not the size
  // written in the SVG.
  if (document && rsvg_handle_render_document(document.get(), pen.get(), &whole, &error)) return surface;
  // Frees the error after its message has been copied into the exception. If there is no error
  // object, unique_ptr does not call the deleter.
  const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
  throw std::runtime_error(error ? error->message : "cannot be drawn");
}

// Shrinking is much quicker than drawing again, and smooths the edges besides.
Surface Halved(const Surface& source) {
  const int width = cairo_image_surface_get_width(source.get());
  const int height = cairo_image_surface_get_height(source.get());
  // Rounds up, so 5 becomes 3 and a side of 1 stays 1 instead of vanishing.
  const int halfWidth = (width + 1) / 2;
  const int halfHeight = (height + 1) / 2;
  Surface half = BlankSurface(halfWidth, halfHeight);
  const Pen pen(cairo_create(half.get()), cairo_destroy);
  // The scale comes from the rounded sizes: 5 to 3 gives 0.6, not 0.5, so the source fills the
  // target exactly.
  cairo_scale(pen.get(), static_cast<double>(halfWidth) / width, static_cast<double>(halfHeight) / height);
  cairo_set_source_surface(pen.get(), source.get(), 0, 0);
  // Without this the filter would mix in the transparency beyond the source and fade the outermost
  // pixels.
  cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(pen.get()), CAIRO_FILTER_BILINEAR);
  cairo_paint(pen.get());
  return half;
}

Bitmap WithStraightAlpha(const Surface& surface) {
  // Cairo may hold drawing back, so it must be flushed before the bytes are read directly.
  cairo_surface_flush(surface.get());
  Bitmap bitmap{cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get()), {}};
  // Rows of 32-bit pixels have no padding.
  const std::span source(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get())),
                         static_cast<std::size_t>(bitmap.width) * bitmap.height);
  bitmap.pixels.reserve(source.size());
  for (const std::uint32_t argb : source) {
    // Cairo keeps a pixel as one number in native byte order with alpha on top, so shifts work on
    // any machine where byte offsets would not.
    const std::uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
      const std::uint32_t value = argb >> shift & 0xFF;
      // Undoes the premultiplication, rounded to the nearest: 64 at alpha 128 gives (64 * 255 +
      // 64) / 128 = 128. Alpha 0 is left out, as it would divide by zero.
      return static_cast<std::uint8_t>(alpha == 0 || alpha == 0xFF ? value : (value * 0xFF + alpha / 2) / alpha);
    };
    bitmap.pixels.push_back({channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)});
  }
  return bitmap;
}

// A clear pixel takes the colour of its most opaque neighbour, or scaling would mix black into every edge.
void BleedColour(Bitmap& bitmap) {
  const auto at = [&](int x, int y) -> Pixel& { return bitmap.pixels[y * bitmap.width + x]; };
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (at(x, y).alpha != 0) continue;
      // Starts at alpha 0 and yields only to a higher one, so a pixel with no visible neighbour
      // turns clear black. Filled pixels keep alpha 0 themselves, which is why colour spreads by
      // one pixel and no further, even though the bitmap is changed in place.
      Pixel strongest{};
      for (int ny = std::max(y - 1, 0); ny < std::min(y + 2, bitmap.height); ++ny) {
        for (int nx = std::max(x - 1, 0); nx < std::min(x + 2, bitmap.width); ++nx) {
          if (at(nx, ny).alpha > strongest.alpha) strongest = at(nx, ny);
        }
      }
      at(x, y) = {strongest.red, strongest.green, strongest.blue, 0};
    }
  }
}

std::string EncodePng(const Surface& surface) {
  Bitmap bitmap = WithStraightAlpha(surface);
  const bool opaque = std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.alpha == 0xFF; });
  std::vector<std::array<std::uint8_t, 3>> colours;
  // With no see-through pixel there is nothing to bleed, and three bytes a pixel are enough.
  if (opaque) {
    for (const Pixel pixel : bitmap.pixels) colours.push_back({pixel.red, pixel.green, pixel.blue});
  } else {
    BleedColour(bitmap);
  }

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = bitmap.width;
  image.height = bitmap.height;
  image.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // An upper bound to begin with; the write sets it to the length really used, and the buffer is
  // cut to that.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string buffer(size, '\0');
  const void* const rows = opaque ? static_cast<const void*>(colours.data()) : bitmap.pixels.data();
  if (!png_image_write_to_memory(&image, buffer.data(), &size, 0, rows, 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  return buffer.substr(0, size);
}

}  // namespace

PngFiles RenderPicture(const Picture& picture) {
  // A 100 by 60 picture is drawn at 200 by 120, then halved to 100 by 60 and 50 by 30, in the
  // order of kDensityEndings.
  const Surface doubled = Draw(picture.svg, picture.width * 2, picture.height * 2);
  const Surface native = Halved(doubled);
  return {EncodePng(doubled), EncodePng(native), EncodePng(Halved(native))};
}

}  // namespace Lumenfall
