// Showing the kept picture by the window system's own image of the window, part by part.
#pragma once

#include <vector>

#include "engine/gfx/bitmap.h"

union SDL_Event;
struct SDL_Rect;
struct SDL_Texture;
struct SDL_Window;

namespace ladle::engine {

class GlBlit;

// Where OpenGL is drawn by the processor, swapping a window's buffers shows a frame by copying the kept
// picture into the buffer to swap, turned upside down, and sending every pixel of it to the display again.
// The window's own image, in memory that the display shares, takes only the parts drawn anew, read as they
// stand. The display asks for the whole again whenever it has lost what the window showed.
class WindowSurface {
 public:
  explicit WindowSurface(SDL_Window* window);
  WindowSurface(const WindowSurface&) = delete;
  WindowSurface& operator=(const WindowSurface&) = delete;
  ~WindowSurface();

  // A part of the window, in its pixels, that the next `Show` sends.
  void Changed(const PixelRect& area);
  void ChangedAll() { whole_ = true; }
  // Sends what changed of `picture`, which is the window's `size`. False where the window has no image of
  // that size to show it by, and the caller shows it another way.
  bool Show(GlBlit& blit, SDL_Texture* picture, PixelSize size);

 private:
  static int Watch(void* self, SDL_Event* event);

  SDL_Window* window_;
  bool unavailable_ = false;
  bool whole_ = true;
  std::vector<PixelRect> changed_;
  std::vector<SDL_Rect> sent_;
};

}  // namespace ladle::engine
