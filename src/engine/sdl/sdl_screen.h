// The window, or its stand-in without a display, and the graphics card behind it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/gfx/damage.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/still_layer.h"
#include "engine/gfx/texture_store.h"
#include "engine/sdl/gl_blit.h"
#include "engine/sdl/sdl_support.h"
#include "engine/sdl/window_surface.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace ladle::engine {

struct ScreenOptions {
  std::string title;
  PixelSize size;  // Left at zero, the window is as tall as fits the display.
  bool offscreen = false;
};

class SdlScreen final : public TextureStore {
 public:
  // Throws where there is no display.
  explicit SdlScreen(const ScreenOptions& options);

  // The pixels that the design canvas covers; bars fill the rest of the window.
  PixelRect Canvas() const;
  // Between window coordinates, which on a dense display are coarser than pixels, and screen space.
  Vec2 ToScreenSpace(Vec2 windowPoint) const;
  Vec2 ToWindow(Vec2 screenPoint) const;
  bool IsMinimised() const;
  SDL_Window* Window() const { return window_.get(); }
  // Of the display that the window is on.
  float DotsPerInch() const;

  void SetIcon(Bitmap icon);
  // Into a picture kept from the last frame, drawing again only where this one differs.
  void Draw(const DrawList& frame);
  // The rectangles of the canvas that the last `Draw` drew again: none where nothing changed.
  const std::vector<PixelRect>& Redrawn() const { return redrawn_; }
  // The next `Draw` draws the whole frame.
  void Forget() { damage_.Forget(); }
  // What was last drawn.
  Bitmap Capture() const;
  void Present();

  int MaxTextureSide() const override { return maxTextureSide_; }
  TextureId CreateTexture(PixelSize size) override;
  void WriteTexture(TextureId texture, int x, int y, const Bitmap& bitmap) override;
  void DestroyTexture(TextureId texture) override { textures_.erase(texture); }

 private:
  float PixelDensity() const;
  // A picture of the window's size, in the bars' colour.
  SdlPointer<SDL_Texture> BlankPicture(PixelSize size);
  void KeepOutputSize();
  void RedrawStill(const DrawList& frame, const std::vector<DrawList::Vertex>& vertices,
                   const SDL_Rect& viewport);
  void DrawBatches(const DrawList& frame, const std::vector<DrawList::Vertex>& vertices,
                   const PixelRect& area, bool members);

  SdlSubsystem video_;
  SdlPointer<SDL_Window> window_;
  SdlPointer<SDL_Renderer> renderer_;
  std::map<TextureId, SdlPointer<SDL_Texture>> textures_;
  std::optional<GlBlit> blit_;
  std::optional<WindowSurface> surface_;
  int framesPresented_ = 0;
  // What the window shows, drawn frame after frame and shown by the window's own image where it has one,
  // else copied to the window whole.
  SdlPointer<SDL_Texture> kept_;
  PixelSize keptSize_;
  DamageTracker damage_;
  // What lies beneath everything that changes, drawn once, that all else is drawn over.
  StillLayer still_;
  SdlPointer<SDL_Texture> stillPicture_;
  std::vector<PixelRect> redrawn_;
  std::vector<DrawList::Vertex> touching_;  // The triangles of a batch that are drawn again.
  int lastTexture_ = 0;
  int maxTextureSide_ = 0;
  bool blendsPremultiplied_ = false;  // The software renderer cannot.
};

}  // namespace ladle::engine
