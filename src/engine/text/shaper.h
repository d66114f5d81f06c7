// Pango's part in setting text: font fall-back, shaping and line breaking. Nothing is hinted, so it works at
// a font size of 1 and the result scales to any other. For the text sources only.
#pragma once

#include <map>
#include <string_view>

#include <pango/pango.h>

#include "engine/gfx/cairo_support.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "engine/text/typeface.h"

namespace ladle::engine {

struct LineBreaking {
  float width = 0;  // 0 breaks only at line feeds.
  bool insideWords = false;
};

class Shaper {
 public:
  Shaper();

  void SetFont(const std::string& families);
  TextLayout Shape(const StyledText& text, float align, LineBreaking breaking = {});

 private:
  struct KnownFont {
    GlibPointer<PangoFont> font;
    Typeface face;
  };

  void SetText(const StyledText& text);
  void AddLine(TextLayout& out, const StyledText& text, const PangoLayoutLine& line, float left);
  const Typeface& FaceOf(PangoFont* font);

  GlibPointer<PangoContext> context_;
  GlibPointer<PangoLayout> layout_;
  std::string families_;
  std::map<PangoFont*, KnownFont> fonts_;
};

}  // namespace ladle::engine
