// A colour with straight alpha; each channel runs from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/vec2.h"

namespace ladle::engine {

// Left at its defaults it is opaque white, which changes nothing when multiplied with another
// colour.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
    // Bits above the lowest 24 are ignored. 0xFF8000 gives 1, about 0.5 and 0.
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }

  // Reads "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  // Replaces the alpha; it does not scale the one already there.
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
  friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Alpha is mixed apart from the other channels, so halfway from kClear to kWhite is a
// half-transparent grey, not white.
constexpr Color Lerp(Color p, Color q, float t) {
  return {Lerp(p.r, q.r, t), Lerp(p.g, q.g, t), Lerp(p.b, q.b, t), Lerp(p.a, q.a, t)};
}

}  // namespace ladle::engine
