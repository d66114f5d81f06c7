// One font file's outlines. For the text sources only.
#pragma once

#include <string>

#include <cairo.h>

namespace ladle::engine {

struct Typeface {
  cairo_font_face_t* outlines;
  float thickening;  // The width of a same-colour stroke round each glyph, as a share of the font size.
  bool isEmoji;
  std::string identity;  // What tells this font from another: its name and its file's measures.
};

}  // namespace ladle::engine
