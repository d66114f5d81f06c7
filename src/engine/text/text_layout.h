// A text set in type: where each glyph goes. The block's top left corner is (0, 0), and y points up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace ladle::engine {

struct Typeface;

// Each is the fraction of the spare room that goes before the text: to its left, or above it.
inline constexpr float kAlignStart = 0;
inline constexpr float kAlignCenter = 0.5f;
inline constexpr float kAlignEnd = 1;

// The distance between lines, as a multiple of the font size. It is the same for every script.
inline constexpr float kLinePitch = 1.25f;

// A box measured from a text must hold it, whatever the rounding.
inline constexpr float kFitTolerance = 0.5f;

struct TextFormat {
  float size = 28;
  float minSize = 18;  // How far it may shrink to fit its box.
  float align = kAlignCenter;
  bool wrap = true;
  bool literal = false;  // Tags are shown, not obeyed.
  // Families in order of preference. Chinese, Japanese and Korean each draw their shared characters
  // differently.
  std::string font = "Comfortaa, Noto Sans CJK SC";

  bool operator==(const TextFormat&) const = default;
};

struct TextLayout {
  struct Glyph {
    const Typeface* face;
    std::uint32_t id;
    Vec2 position;  // On the baseline.
    float size;
    std::optional<Color> color;
  };

  struct Icon {
    std::string name;
    Rect area;
  };

  // A place between characters where the caret can stand, at the middle of its line's height.
  struct Stop {
    std::size_t byte;
    Vec2 position;
  };

  std::vector<Glyph> glyphs;
  std::vector<Icon> icons;
  std::vector<Stop> stops;
  Vec2 size;
  float fontSize = 1;
  bool overflows = false;
};

}  // namespace ladle::engine
