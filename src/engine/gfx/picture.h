// A piece of vector art or an emoji: its measures, and the means to rasterise it at any size.
#pragma once

#include <optional>
#include <string>

#include "engine/gfx/bitmap.h"
#include "engine/math/rect.h"

namespace ladle::engine {

class Picture {
 public:
  // `stylesheet` is CSS that recolours it. Throws when the file is no SVG with a view box.
  static Picture FromSvg(std::string file, std::string stylesheet);
  static Picture FromEmoji(std::string emoji);

  // What every picture's bitmaps depend on beyond the picture itself: the libraries and the font that draw
  // them, and this program.
  static std::string Edition();

  // All that its bitmaps depend on of its own: its file's bytes and its recolouring, or its emoji.
  const std::string& Identity() const { return identity_; }

  // In design pixels round the picture's origin, y up.
  const Rect& Bounds() const { return bounds_; }
  // The edges that a nine-slice keeps unstretched.
  const std::optional<Insets>& Borders() const { return borders_; }
  // The largest rectangle of the picture's own shape in the middle of `area`.
  Rect FittedIn(const Rect& area) const;

  // Stretches the picture over `size`. `pixelScale` is the screen's pixels to a design pixel. `isWhole`, if
  // given, is cleared where it could not be drawn whole, as when its file cannot be read.
  Bitmap Rasterise(PixelSize size, float pixelScale, bool* isWhole = nullptr) const;

 private:
  Picture() = default;

  Bitmap RasteriseSvg(PixelSize size, bool* isWhole) const;

  std::string file_;
  std::string stylesheet_;
  std::string emoji_;
  std::string identity_;
  Rect bounds_;
  std::optional<Insets> borders_;
};

}  // namespace ladle::engine
