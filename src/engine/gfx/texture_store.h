// What the atlas needs of a graphics card, so that everything above it runs without one.
#pragma once

#include "engine/gfx/bitmap.h"

namespace ladle::engine {

enum class TextureId : int { None = 0 };

class TextureStore {
 public:
  virtual ~TextureStore() = default;

  // The longest side that a texture may have.
  virtual int MaxTextureSide() const = 0;
  virtual TextureId CreateTexture(PixelSize size) = 0;
  virtual void WriteTexture(TextureId texture, int x, int y, const Bitmap& bitmap) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
};

}  // namespace ladle::engine
