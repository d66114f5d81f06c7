/*
 * Renders an emoji to a bitmap in steps that feed each other. Pango draws the text into a cell of
 * fixed size, the cell is scaled once to the wanted size less a margin for the outline, and ink
 * copies of that shape, shifted round a circle, go beneath the coloured face. Apart from this, the
 * text library and font in use can be described as a string, without drawing.
 */
#include "engine/gfx/emoji.h"

#include <cmath>
#include <numbers>

#include <fmt/core.h>
#include <pango/pangocairo.h>

#include "engine/gfx/cairo_support.h"
#include "engine/gfx/ink.h"

namespace ladle::engine {
namespace {

// The font holds bitmaps of one size. They are taken at that size and scaled once, with a good filter.
constexpr char kEmojiFont[] = "Noto Color Emoji 109px";
// Scaling goes by the height alone: for a size of 64 by 64 and a margin of 2, the scale is 60 /
// 128, so the cell comes out 60 pixels high and 63.75 wide.
constexpr PixelSize kEmojiCell{136, 128};
constexpr int kOutlineStamps = 16;

Bitmap DrawEmojiCell(const std::string& emoji) {
  Bitmap cell(kEmojiCell);
  const CairoContext cairo = DrawOn(cell);
  const GlibPointer<PangoLayout> layout(pango_cairo_create_layout(cairo.get()));
  PangoFontDescription* font = pango_font_description_from_string(kEmojiFont);
  pango_layout_set_font_description(layout.get(), font);
  // The layout has taken its own copy, so the description can go at once.
  pango_font_description_free(font);
  pango_layout_set_text(layout.get(), emoji.c_str(), -1);
  pango_cairo_show_layout(cairo.get(), layout.get());
  return cell;
}

Bitmap ScaleEmojiCell(Bitmap cell, PixelSize size, float margin) {
  Bitmap scaled(size);
  const CairoContext source = DrawOn(cell);
  const CairoContext cairo = DrawOn(scaled);
  const double side = kEmojiCell.height;
  cairo_translate(cairo.get(), size.width / 2.0, size.height / 2.0);
  cairo_scale(cairo.get(), (size.width - 2 * margin) / side, (size.height - 2 * margin) / side);
  cairo_set_source_surface(cairo.get(), cairo_get_target(source.get()), -kEmojiCell.width / 2.0, -side / 2);
  cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_GOOD);
  cairo_paint(cairo.get());
  return scaled;
}

}  // namespace

Bitmap RasteriseEmoji(const std::string& emoji, PixelSize size, float outline) {
  Bitmap face = ScaleEmojiCell(DrawEmojiCell(emoji), size, outline);
  Bitmap result(size);
  const CairoContext source = DrawOn(face);
  const CairoContext cairo = DrawOn(result);
  cairo_surface_t* shape = cairo_get_target(source.get());
  cairo_set_source_rgb(cairo.get(), kInk.r, kInk.g, kInk.b);
  for (int stamp = 0; stamp < kOutlineStamps; ++stamp) {
    const double angle = 2 * std::numbers::pi * stamp / kOutlineStamps;
    // Only the shape's alpha counts here, so its colours stay out of the outline. The stamps lie
    // 22.5 degrees apart.
    cairo_mask_surface(cairo.get(), shape, outline * std::cos(angle), outline * std::sin(angle));
  }
  cairo_set_source_surface(cairo.get(), shape, 0, 0);
  cairo_paint(cairo.get());
  return result;
}

std::string EmojiEdition() {
  PangoFontMap* fonts = pango_cairo_font_map_get_default();
  const GlibPointer<PangoContext> context(pango_font_map_create_context(fonts));
  PangoFontDescription* description = pango_font_description_from_string(kEmojiFont);
  const GlibPointer<PangoFont> font(pango_font_map_load_font(fonts, context.get(), description));
  pango_font_description_free(description);
  std::string edition = fmt::format("pango {}", pango_version_string());
  if (!font) return edition;
  hb_face_t* face = hb_font_get_face(pango_font_get_hb_font(font.get()));
  // The face belongs to the font, but the blob comes with a reference of its own, which has to be
  // given back.
  hb_blob_t* blob = hb_face_reference_blob(face);
  edition += fmt::format(", emoji font of {} bytes, {} glyphs", hb_blob_get_length(blob),
                         hb_face_get_glyph_count(face));
  hb_blob_destroy(blob);
  return edition;
}

}  // namespace ladle::engine
