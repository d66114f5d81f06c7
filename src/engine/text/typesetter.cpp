#include "engine/text/typesetter.h"

#include <cmath>

#include "engine/text/shaper.h"

namespace ladle::engine {
namespace {

constexpr float kShrinkStep = 0.94f;
constexpr int kBalanceSteps = 6;

// Prices, timers and scores: one short word of plain ASCII, which may change in every frame.
bool IsCounter(std::string_view text) {
  constexpr std::size_t kLongest = 24;
  const auto isPlain = [](char c) { return c > ' ' && c <= '~' && c != '<'; };
  return !text.empty() && text.size() <= kLongest && std::ranges::all_of(text, isPlain) &&
         text.find_first_of("0123456789") != text.npos;
}

StyledText ReadText(std::string_view text, const TextFormat& format) {
  const std::unique_ptr<char, FreeWith<g_free>> valid(
      g_utf8_make_valid(text.empty() ? "" : text.data(), text.size()));
  return format.literal ? StyledText{valid.get()} : ParseMarkup(valid.get(), format.size);
}

// The largest font size, up to `wanted`, at which a text shaped at size 1 fits.
float LargestFit(const TextLayout& shaped, Vec2 box, float wanted) {
  // The air above the first line and below the last may stick out.
  const Vec2 needed{shaped.size.x, shaped.size.y - (kLinePitch - 1)};
  for (const int axis : {0, 1}) {
    const float room = box[axis] + kFitTolerance;
    if (box[axis] > 0 && needed[axis] * wanted > room) wanted = std::floor(room / needed[axis]);
  }
  return wanted;
}

TextLayout AtSize(TextLayout layout, float size, Vec2 box) {
  layout.overflows = LargestFit(layout, box, size) < size;
  layout.fontSize = size;
  layout.size *= size;
  for (auto& glyph : layout.glyphs) {
    glyph.position *= size;
    glyph.size *= size;
  }
  for (auto& icon : layout.icons) icon.area = {icon.area.min * size, icon.area.max * size};
  for (auto& stop : layout.stops) stop.position *= size;
  return layout;
}

}  // namespace

Typesetter::Typesetter() : shaper_(std::make_unique<Shaper>()) {}
Typesetter::~Typesetter() = default;

TextLayout Typesetter::Set(std::string_view text, const TextFormat& format, Vec2 box) {
  shaper_->SetFont(format.font);
  const bool isCounter = IsCounter(text);
  const StyledText styled = isCounter ? StyledText{} : ReadText(text, format);
  TextLayout unwrapped = isCounter ? SetCounter(text) : shaper_->Shape(styled, format.align);
  const float smallest = std::min(format.minSize, format.size);
  const float unwrappedSize = LargestFit(unwrapped, box, format.size);

  if (format.wrap && !isCounter && box.x > 0) {
    const auto wrapped = [&](float size, bool insideWords, float width) {
      return AtSize(shaper_->Shape(styled, format.align, {(width + kFitTolerance) / size, insideWords}), size,
                    {width, box.y});
    };
    // Of the widths that keep it to as many lines, the narrowest: so no word is left alone on the last line.
    const auto balanced = [&](TextLayout layout) {
      if (layout.size.y < layout.fontSize * kLinePitch * 1.5f) return layout;
      float fits = box.x;
      float tooNarrow = 0;
      for (int step = 0; step < kBalanceSteps; ++step) {
        const float width = (fits + tooNarrow) / 2;
        TextLayout narrower = wrapped(layout.fontSize, false, width);
        if (narrower.overflows || narrower.size.y > layout.size.y) {
          tooNarrow = width;
        } else {
          fits = width;
          layout = std::move(narrower);
        }
      }
      return layout;
    };
    for (float size = format.size; size > std::max(unwrappedSize, smallest);
         size = std::floor(size * kShrinkStep)) {
      if (TextLayout layout = wrapped(size, false, box.x); !layout.overflows)
        return balanced(std::move(layout));
    }
    if (unwrappedSize < smallest) return wrapped(smallest, true, box.x);
  }
  return AtSize(std::move(unwrapped), std::max(unwrappedSize, smallest), box);
}

// Shaping takes tens of microseconds, so a counter is put together from characters and pairs shaped before.
TextLayout Typesetter::SetCounter(std::string_view text) {
  TextLayout out;
  out.glyphs.reserve(text.size());
  out.stops.reserve(text.size() + 1);
  float pen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const TextLayout& alone = Piece(text.substr(i, 1));
    if (i > 0) pen += Piece(text.substr(i - 1, 2)).size.x - alone.size.x;
    for (TextLayout::Glyph glyph : alone.glyphs) {
      glyph.position.x += pen;
      out.glyphs.push_back(glyph);
    }
    out.stops.push_back({i, {pen, -kLinePitch / 2}});
    out.size = {pen + alone.size.x, kLinePitch};
  }
  out.stops.push_back({text.size(), {out.size.x, -kLinePitch / 2}});
  return out;
}

const TextLayout& Typesetter::Piece(std::string_view characters) {
  const auto known = pieces_.find(characters);
  if (known != pieces_.end()) return known->second;
  return pieces_.emplace(characters, shaper_->Shape({std::string(characters)}, kAlignStart)).first->second;
}

}  // namespace ladle::engine
