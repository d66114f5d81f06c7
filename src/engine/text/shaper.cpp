/*
 * Shapes styled text with Pango at a font size of 1 and reads the result back as glyphs, icons and
 * caret stops. `Shape` loads the text and its attributes into the one shared layout, sets the
 * wrapping, then hands the resulting lines to `AddLine`, which stacks each below the one before.
 * The fonts are those of the last `SetFont`. Glyphs point at typefaces cached in `fonts_`, so a
 * layout's glyphs must not be used after their Shaper is gone.
 */
#include "engine/text/shaper.h"

#include <string>

#include <fmt/core.h>
#include <pango/pangocairo.h>

namespace ladle::engine {
namespace {

// Pango measures in whole units, so text is shaped at size 100 and divided back: one unit is
// 1/102,400 of an em.
constexpr int kEm = 100 * PANGO_SCALE;
constexpr std::string_view kRoundFamily = "Comfortaa";
constexpr float kRoundFamilyThickening = 0.05f;
constexpr float kLetterSpacing = 0.02f;
constexpr float kBaselineBelowMiddle = 0.38f;
constexpr float kIconSide = 1.2f;
constexpr float kIconAdvance = 1.35f;

float InEms(int units) { return static_cast<float>(units) / kEm; }
// The cap keeps the product within an int: 10,000 ems make 1,024,000,000 units, but 30,000 would
// pass 2,147,483,647.
int InPangoUnits(float ems) { return static_cast<int>(std::min(ems, 10'000.f) * kEm); }

float LineWidth(PangoLayoutLine* line) {
  PangoRectangle extent;
  pango_layout_line_get_extents(line, nullptr, &extent);
  return InEms(extent.width);
}

// The span at the line's first byte may have begun on an earlier line, so it is looked up; the
// loop adds those that begin further along.
float LargestScale(const StyledText& text, const PangoLayoutLine& line) {
  float scale = text.SpanAt(line.start_index).scale;
  for (const TextSpan& span : text.spans) {
    const int begin = static_cast<int>(span.begin);
    if (begin > line.start_index && begin < line.start_index + line.length)
      scale = std::max(scale, span.scale);
  }
  return scale;
}

}  // namespace

Shaper::Shaper() : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_.get(), options);
  cairo_font_options_destroy(options);
  // Rounding would shift glyphs to whole pixels, each 0.01 em here, and the error would grow with
  // the final font size.
  pango_context_set_round_glyph_positions(context_.get(), false);
  layout_.reset(pango_layout_new(context_.get()));
  // Otherwise Pango takes the language from the locale, which can change the fonts it picks.
  pango_context_set_language(context_.get(), pango_language_from_string("en"));
}

void Shaper::SetFont(const std::string& families) {
  // `Typesetter::Set` calls this for each text, so an unchanged list leaves the layout alone.
  if (families == families_) return;
  families_ = families;
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, families.c_str());
  pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
  pango_font_description_set_absolute_size(font, kEm);
  pango_layout_set_font_description(layout_.get(), font);
  pango_font_description_free(font);
}

TextLayout Shaper::Shape(const StyledText& text, float align, LineBreaking breaking) {
  SetText(text);
  // Pango counts the spacing after a line's last letter when it breaks, and not when it measures.
  pango_layout_set_width(layout_.get(),
                         breaking.width > 0 ? InPangoUnits(breaking.width + kLetterSpacing) : -1);
  pango_layout_set_wrap(layout_.get(), breaking.insideWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);

  TextLayout out;
  // The lines belong to the layout and hold only until it changes. They are walked twice, as the
  // widest must be known before any is placed: beside a widest line of 4, a line of 3 with `align`
  // 0.5 starts at 0.5.
  GSList* const lines = pango_layout_get_lines_readonly(layout_.get());
  for (GSList* link = lines; link; link = link->next) {
    out.size.x = std::max(out.size.x, LineWidth(static_cast<PangoLayoutLine*>(link->data)));
  }
  for (GSList* link = lines; link; link = link->next) {
    auto* line = static_cast<PangoLayoutLine*>(link->data);
    AddLine(out, text, *line, (out.size.x - LineWidth(line)) * align);
  }
  return out;
}

void Shaper::SetText(const StyledText& text) {
  PangoAttrList* attributes = pango_attr_list_new();
  pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(InPangoUnits(kLetterSpacing)));
  // A word broken inside would otherwise gain a hyphen that is not in the text.
  pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
  for (std::size_t i = 0; i < text.spans.size(); ++i) {
    const TextSpan& span = text.spans[i];
    // Colour needs no attribute, as `AddLine` reads it from the span.
    if (span.sprite.empty() && span.scale == 1) continue;
    const PangoRectangle room{0, 0, InPangoUnits(kIconAdvance * span.scale), kEm};
    PangoAttribute* attribute = span.sprite.empty() ? pango_attr_size_new_absolute(InPangoUnits(span.scale))
                                                    : pango_attr_shape_new(&room, &room);
    attribute->start_index = span.begin;
    // A span runs to the start of the next, so the spans must be in text order.
    attribute->end_index = i + 1 < text.spans.size() ? text.spans[i + 1].begin : text.text.size();
    pango_attr_list_insert(attributes, attribute);
  }
  pango_layout_set_text(layout_.get(), text.text.data(), static_cast<int>(text.text.size()));
  pango_layout_set_attributes(layout_.get(), attributes);
  // The layout keeps its own reference, and the list owns the attributes put into it.
  pango_attr_list_unref(attributes);
}

void Shaper::AddLine(TextLayout& out, const StyledText& text, const PangoLayoutLine& line, float left) {
  const float lineScale = LargestScale(text, line);
  // With y pointing up, lines go down into negative y. A first line of scale 1 has its middle at
  // -0.625 and its baseline at -1.005; a second of scale 2 has its middle at -2.5, and the height
  // becomes 3.75.
  const float middle = -out.size.y - lineScale * kLinePitch / 2;
  const float baseline = middle - lineScale * kBaselineBelowMiddle;
  out.size.y += lineScale * kLinePitch;

  float pen = left;
  for (GSList* link = line.runs; link; link = link->next) {
    auto* run = static_cast<PangoGlyphItem*>(link->data);
    const Typeface* face = run->item->analysis.font ? &FaceOf(run->item->analysis.font) : nullptr;
    PangoGlyphItemIter cluster;
    for (bool more = pango_glyph_item_iter_init_start(&cluster, run, text.text.c_str()); more;
         more = pango_glyph_item_iter_next_cluster(&cluster)) {
      const std::size_t byte = cluster.start_index;
      const TextSpan& span = text.SpanAt(byte);
      const bool isIcon = !span.sprite.empty() || (face && face->isEmoji);
      // Spaces and icons still move the pen and get a stop, but add no glyph.
      const bool isInked = face && !isIcon && !g_unichar_isspace(g_utf8_get_char(&text.text[byte]));
      const float start = pen;
      out.stops.push_back({byte, {pen, middle}});

      // Right-to-left clusters count their glyphs downwards.
      const int step = cluster.start_glyph < cluster.end_glyph ? 1 : -1;
      for (int i = cluster.start_glyph; i != cluster.end_glyph; i += step) {
        const PangoGlyphInfo& info = run->glyphs->glyphs[i];
        const Vec2 position{pen + InEms(info.geometry.x_offset), baseline - InEms(info.geometry.y_offset)};
        // A character that no font has carries a flag instead of a glyph index; index 0 is the
        // font's own missing-glyph shape.
        const std::uint32_t id = info.glyph & PANGO_GLYPH_UNKNOWN_FLAG ? 0 : info.glyph;
        if (isInked && info.glyph != PANGO_GLYPH_EMPTY)
          out.glyphs.push_back({face, id, position, span.scale, span.color});
        pen += InEms(info.geometry.width);
      }
      if (!isIcon) continue;
      // An emoji is named by the bytes of its whole cluster, so a joined sequence stays one icon.
      out.icons.push_back(
          {span.sprite.empty() ? "emoji:" + text.text.substr(byte, cluster.end_index - byte) : span.sprite,
           Rect::Centered({(start + pen) / 2, middle}, Vec2{kIconSide, kIconSide} * span.scale)});
    }
  }
  // Stops stand before clusters, so the line's end needs one more; an empty line gets just this
  // one.
  out.stops.push_back({static_cast<std::size_t>(line.start_index + line.length), {pen, middle}});
}

const Typeface& Shaper::FaceOf(PangoFont* font) {
  KnownFont& known = fonts_[font];
  if (known.font) return known.face;
  // The reference keeps the borrowed outlines alive and stops the address, which is the map's key,
  // from being reused by another font.
  known.font.reset(static_cast<PangoFont*>(g_object_ref(font)));
  PangoFontDescription* description = pango_font_describe(font);
  // This view points into `description`, which must not be freed until the family has been
  // compared.
  const std::string_view family = pango_font_description_get_family(description);
  hb_face_t* face = hb_font_get_face(pango_font_get_hb_font(font));
  hb_blob_t* file = hb_face_reference_blob(face);
  char* name = pango_font_description_to_string(description);
  known.face = {cairo_scaled_font_get_font_face(pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font))),
                family == kRoundFamily ? kRoundFamilyThickening : 0, family.ends_with("Emoji"),
                fmt::format("{}, face {} of {} bytes, {} glyphs", name, hb_face_get_index(face),
                            hb_blob_get_length(file), hb_face_get_glyph_count(face))};
  g_free(name);
  hb_blob_destroy(file);
  pango_font_description_free(description);
  return known.face;
}

}  // namespace ladle::engine
