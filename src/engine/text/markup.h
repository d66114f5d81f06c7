// The tags that a text may carry: <color=#RRGGBB> or <#RRGGBB>, <size=45> or <size=80%>, their closing forms,
// and <sprite=NAME>. "<<" stands for "<", and anything else in angle brackets is shown as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace ladle::engine {

// Stands in the text for a picture.
inline constexpr std::string_view kSpriteCharacter = "\uFFFC";

// A stretch of text in one style. It lasts until the next one begins.
struct TextSpan {
  std::size_t begin = 0;
  std::optional<Color> color;
  float scale = 1;     // Of the text's own size.
  std::string sprite;  // If set, the span is one kSpriteCharacter, for this picture.
};

struct StyledText {
  std::string text;
  std::vector<TextSpan> spans{1};

  const TextSpan& SpanAt(std::size_t byte) const;
};

StyledText ParseMarkup(std::string_view markup, float fontSize);

// Makes a player's words safe to put inside a marked-up text.
std::string EscapeMarkup(std::string_view text);

}  // namespace ladle::engine
