// Emoji from the colour font, with an ink outline that makes them sit with the drawn art.
#pragma once

#include <string>

#include "engine/gfx/bitmap.h"

namespace ladle::engine {

// The emoji and its outline together fill `size`. The outline's width is in pixels.
Bitmap RasteriseEmoji(const std::string& emoji, PixelSize size, float outline);

// What tells apart the emoji that one font and text library draw from another's: their versions, and the
// font's own measures.
std::string EmojiEdition();

}  // namespace ladle::engine
