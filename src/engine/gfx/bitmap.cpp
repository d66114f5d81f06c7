/*
 * Adds borders to bitmaps, greys them and writes them as PNG, working directly on their packed
 * 32-bit pixels.
 */
#include "engine/gfx/bitmap.h"

#include <algorithm>
#include <stdexcept>

#include "engine/gfx/cairo_support.h"

namespace ladle::engine {

Bitmap WithRepeatedEdges(const Bitmap& bitmap) {
  const auto [width, height] = bitmap.size;
  Bitmap result({width + 2, height + 2});
  auto out = result.pixels.begin();
  for (int y = -1; y <= height; ++y) {
    // Clamping repeats the first and last rows for the border, so the bitmap must have at least
    // one pixel.
    const auto row = bitmap.pixels.begin() + std::clamp(y, 0, height - 1) * width;
    *out++ = row[0];
    out = std::copy_n(row, width, out);
    *out++ = row[width - 1];
  }
  return result;
}

void TurnGrey(Bitmap& bitmap) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    // The weights add up to 256, so white stays 255. Alpha is kept, and premultiplied colours give
    // a grey no greater than it.
    const std::uint32_t luma =
        ((pixel >> 16 & 0xFF) * 77 + (pixel >> 8 & 0xFF) * 150 + (pixel & 0xFF) * 29) >> 8;
    pixel = (pixel & 0xFF000000) | luma * 0x010101;
  }
}

void SavePng(Bitmap bitmap, const std::string& file) {
  const CairoContext cairo = DrawOn(bitmap);
  if (cairo_surface_write_to_png(cairo_get_target(cairo.get()), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file);
  }
}

}  // namespace ladle::engine
