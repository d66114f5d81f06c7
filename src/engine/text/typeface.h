// One font file's outlines. For the text sources only.
#pragma once

#include <cairo.h>

namespace ladle::engine {

struct Typeface {
  cairo_font_face_t* outlines;
  float thickening;  // The width of a same-colour stroke round each glyph, as a share of the font size.
  bool isEmoji;
};

}  // namespace ladle::engine
