#include "engine/sdl/window_surface.h"

#include <SDL.h>

#include "base/log.h"
#include "engine/sdl/gl_blit.h"

namespace ladle::engine {
namespace {

// Past so many parts in one frame, the whole window is sent at once.
constexpr std::size_t kMostParts = 64;

// The kept picture's pixels, 0xAARRGGBB, go as they stand into an image without alpha of the same order.
bool TakesKeptPixels(const SDL_PixelFormat& format) {
  return format.BytesPerPixel == 4 && format.Rmask == 0x00FF0000 && format.Gmask == 0x0000FF00 &&
         format.Bmask == 0x000000FF && format.Amask == 0;
}

}  // namespace

WindowSurface::WindowSurface(SDL_Window* window) : window_(window) {
  // The window's image stays in memory: SDL would otherwise try to make it a texture of a renderer.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SDL_AddEventWatch(&WindowSurface::Watch, this);
}

WindowSurface::~WindowSurface() { SDL_DelEventWatch(&WindowSurface::Watch, this); }

int WindowSurface::Watch(void* self, SDL_Event* event) {
  auto& surface = *static_cast<WindowSurface*>(self);
  if (event->type == SDL_WINDOWEVENT && event->window.windowID == SDL_GetWindowID(surface.window_) &&
      (event->window.event == SDL_WINDOWEVENT_EXPOSED || event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
    surface.whole_ = true;
  return 0;
}

void WindowSurface::Changed(const PixelRect& area) {
  if (whole_) return;
  if (changed_.size() < kMostParts) {
    changed_.push_back(area);
  } else {
    whole_ = true;
  }
}

bool WindowSurface::Show(GlBlit& blit, SDL_Texture* picture, PixelSize size) {
  if (unavailable_) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || !TakesKeptPixels(*surface->format)) {
    base::LogDebug("The window is shown by swapping its buffers: {}",
                   surface ? "its own image has another order of pixels" : SDL_GetError());
    unavailable_ = true;
    return false;
  }
  if (surface->w != size.width || surface->h != size.height) {
    whole_ = true;
    return false;
  }
  if (whole_) changed_.assign(1, {0, 0, size.width, size.height});
  whole_ = false;
  if (changed_.empty()) return true;
  blit.Read(picture, changed_, surface->pixels, surface->pitch);
  sent_.clear();
  for (const PixelRect& area : changed_) sent_.push_back({area.x, area.y, area.width, area.height});
  changed_.clear();
  if (SDL_UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size())) != 0) {
    whole_ = true;
    return false;
  }
  return true;
}

}  // namespace ladle::engine
