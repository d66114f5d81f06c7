/*
 * Turns each glyph of a layout into one textured quad. AddGlyph converts the layout's units to
 * pixels and splits the position into a whole pixel and a phase; GlyphTile asks the painter for
 * the tile under a key and passes along the function that rasterises it. Tiles are white, and the
 * colour goes onto the quad.
 */
#include "engine/text/glyph_mesh.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/gfx/cairo_support.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/raster_cache.h"
#include "engine/text/typeface.h"

namespace ladle::engine {
namespace {

constexpr float kShadowDrop = 0.07f;
// A glyph is rasterised at this many offsets within a pixel, which keeps small text both sharp and even.
constexpr int kPhases = 3;
// Sizes in a tile's key are rounded to eighths of a pixel, so 20.3 px and 20.25 px share a tile.
constexpr float kStepsPerPixel = 8;

// All in pixels.
struct GlyphRaster {
  float size;
  float stroke;
  float drop;  // How much lower a second copy is drawn; 0 for none.
  int phase;
};

void TraceGlyph(cairo_t* cairo, const TextLayout::Glyph& glyph, float size, Vec2 origin) {
  // Hinting would pull the outlines towards whole pixels and work against the phases.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cairo, options);
  cairo_font_options_destroy(options);
  cairo_set_font_face(cairo, glyph.face->outlines);
  cairo_set_font_size(cairo, size);
  const cairo_glyph_t placed{glyph.id, origin.x, origin.y};
  cairo_glyph_path(cairo, &placed, 1);
}

// Round the glyph's origin, y down.
PixelRect GlyphExtent(const TextLayout::Glyph& glyph, const GlyphRaster& raster) {
  // Only a context to build the path in; its extents do not depend on the bitmap's size.
  Bitmap scratch({1, 1});
  const CairoContext cairo = DrawOn(scratch);
  TraceGlyph(cairo.get(), glyph, raster.size, {});
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_path_extents(cairo.get(), &left, &top, &right, &bottom);
  // Half the stroke lies outside the path, and one more pixel leaves room for soft edges.
  const double margin = raster.stroke / 2 + 1;
  const int x = std::floor(left - margin);
  const int y = std::floor(top - margin);
  // The extra pixel on the right is for the phase, which moves the glyph by up to 2/3 of a pixel.
  return {x, y, static_cast<int>(std::ceil(right + margin + 1)) - x,
          static_cast<int>(std::ceil(bottom + margin + raster.drop)) - y};
}

Rasterised RasteriseGlyph(const TextLayout::Glyph& glyph, const GlyphRaster& raster, int maxSide) {
  const PixelRect extent = GlyphExtent(glyph, raster);
  const Vec2 origin{static_cast<float>(-extent.x), static_cast<float>(-extent.y)};
  Bitmap bitmap({std::min(extent.width, maxSide), std::min(extent.height, maxSide)});
  const CairoContext cairo = DrawOn(bitmap);
  const float shift = static_cast<float>(raster.phase) / kPhases;
  TraceGlyph(cairo.get(), glyph, raster.size, origin + Vec2{shift, 0});
  // Both copies join one path, so they are filled and stroked as a single shape.
  if (raster.drop > 0) TraceGlyph(cairo.get(), glyph, raster.size, origin + Vec2{shift, raster.drop});
  cairo_set_source_rgb(cairo.get(), 1, 1, 1);
  cairo_fill_preserve(cairo.get());
  cairo_set_line_width(cairo.get(), raster.stroke);
  cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cairo.get());
  // The origin leaves out the phase, which is already in the pixels.
  return {std::move(bitmap), origin};
}

const Tile& GlyphTile(Painter& painter, const TextLayout::Glyph& glyph, const GlyphRaster& raster) {
  const auto steps = [](float pixels) {
    return static_cast<std::uint32_t>(std::lround(pixels * kStepsPerPixel));
  };
  // Phases are 0 to 2, so glyph 10 in phase 2 gives 32 and glyph 11 in phase 0 gives 33. The
  // stroke takes the upper 16 bits, so a drop must stay below 8192 px.
  const TileKey key{glyph.face, glyph.id * kPhases + raster.phase, steps(raster.size),
                    steps(raster.stroke) << 16 | steps(raster.drop)};
  const int side = static_cast<int>(raster.size + raster.stroke + raster.drop);
  return painter.RasterTile(
      key, side * side, [glyph, raster, maxSide = painter.MaxSide(), cache = painter.Cache()] {
        // Names all that the pixels depend on. A new field in GlyphRaster belongs here and in the
        // key.
        const auto name = [&] {
          return fmt::format("glyph {} of {}, {} px, {} stroke, {} drop, phase {}, at most {}", glyph.id,
                             glyph.face->identity, raster.size, raster.stroke, raster.drop, raster.phase,
                             maxSide);
        };
        return KeptOrMade(cache, name, [&](bool&) { return RasteriseGlyph(glyph, raster, maxSide); });
      });
}

void AddGlyph(Mesh& mesh, Painter& painter, const TextLayout::Glyph& glyph, Vec2 corner, float outline,
              Color color) {
  const float scale = painter.RasterScale();
  // In thirds of a pixel: 10.4 becomes 31, which is pixel 10 and phase 1. Rounding down keeps the
  // phase from 0 to 2 left of zero too: -0.4 becomes -1, pixel -1 and phase 2.
  const float x = std::round(glyph.position.x * scale * kPhases);
  const Vec2 pixel{std::floor(x / kPhases), std::round(glyph.position.y * scale)};
  const float size = glyph.size * scale;
  // The stroke is centred on the path, so an outline needs twice its width.
  const Tile& tile =
      GlyphTile(painter, glyph,
                {size, size * glyph.face->thickening + 2 * outline * scale,
                 outline > 0 ? size * kShadowDrop : 0, static_cast<int>(x - pixel.x * kPhases)});
  // The mesh's y points up, the tile's down. A tile 20 high with its origin at 15 reaches from 5
  // below the baseline to 15 above.
  const Vec2 min = pixel + Vec2{-tile.origin.x, tile.origin.y - tile.size.height};
  const Vec2 max = pixel + Vec2{tile.size.width - tile.origin.x, tile.origin.y};
  AddQuad(mesh, {corner + min / scale, corner + max / scale}, tile, color);
}

}  // namespace

void AddGlyphs(Mesh& mesh, Painter& painter, const TextLayout& layout, Vec2 corner, const TextPaint& paint) {
  // AddGlyph rounds relative to the corner, so the corner itself has to be snapped first.
  corner = painter.Snap(corner);
  const auto faded = [&paint](Color color) { return color.WithAlpha(color.a * paint.color.a); };
  if (paint.outline > 0) {
    // All outlines go first, or one letter's outline would cover the letter before it.
    for (const auto& glyph : layout.glyphs)
      AddGlyph(mesh, painter, glyph, corner, paint.outline, faded(paint.outlineColor));
  }
  for (const auto& glyph : layout.glyphs) {
    // The text's alpha fades a glyph's own colour, but is already part of `paint.color`.
    AddGlyph(mesh, painter, glyph, corner, 0, glyph.color ? faded(*glyph.color) : paint.color);
  }
}

}  // namespace ladle::engine
