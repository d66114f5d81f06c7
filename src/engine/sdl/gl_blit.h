// Copying parts of the renderer's pictures by OpenGL's own blit, beside SDL's renderer, and reading them.
#pragma once

#include <map>
#include <optional>
#include <span>

#include "engine/gfx/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ladle::engine {

// SDL copies a picture by drawing it as a textured rectangle, a pixel at a time; a blit of the same size
// copies its rows, which a software rasteriser does several times faster. The pixels are the same, as
// neither filters nor blends.
class GlBlit {
 public:
  // None unless the renderer draws with OpenGL that can blit between framebuffers.
  static std::optional<GlBlit> For(SDL_Renderer* renderer);

  // `areas` of `from` to the same places in `to`, or, with none, in the window. Both are render targets of
  // the window's size. What SDL had still to draw is drawn first, and its state is left as it was.
  void Copy(SDL_Texture* from, SDL_Texture* to, std::span<const PixelRect> areas);
  // `areas` of `from` to the same places in `pixels`, which are 0xXXRRGGBB, `pitch` bytes a row.
  void Read(SDL_Texture* from, std::span<const PixelRect> areas, void* pixels, int pitch);
  // Whether OpenGL is drawn by the processor, into memory, rather than by a graphics card.
  bool RastersOnProcessor() const { return onProcessor_; }
  // While the pictures that it copied still stand, before they are destroyed.
  void Forget();

 private:
  struct Functions;

  GlBlit(SDL_Renderer* renderer, const Functions& gl, bool onProcessor)
      : renderer_(renderer), gl_(&gl), onProcessor_(onProcessor) {}
  unsigned Bind(SDL_Texture* texture) const;
  unsigned FramebufferOf(SDL_Texture* texture);

  SDL_Renderer* renderer_;
  const Functions* gl_;
  bool onProcessor_;
  std::map<SDL_Texture*, unsigned> framebuffers_;  // Our own, one holding each picture.
};

}  // namespace ladle::engine
