// Turns set text into triangles. Glyphs are kept in the atlas one by one, in white, so a new text or a new
// colour rasterises nothing.
#pragma once

#include "engine/gfx/ink.h"
#include "engine/gfx/mesh.h"
#include "engine/text/text_layout.h"

namespace ladle::engine {

class Painter;

struct TextPaint {
  Color color = kInk;
  float outline = 0;  // Its width. An outline is repeated a little lower, as the letters' shadow.
  Color outlineColor = kInk;
};

// `corner` is where the block's top left goes. Icons are left to the caller.
void AddGlyphs(Mesh& mesh, Painter& painter, const TextLayout& layout, Vec2 corner, const TextPaint& paint);

}  // namespace ladle::engine
