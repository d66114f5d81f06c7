#include "engine/sdl/sdl_screen.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>

#include "base/log.h"
#include "engine/math/screen.h"

namespace ladle::engine {
namespace {

constexpr PixelSize kSmallestWindow{180, 320};
constexpr PixelSize kFallbackWindow{540, 960};
constexpr float kShareOfDisplay = 0.9f;
constexpr int kSoftwareTextureSide = 4096;
constexpr SDL_Color kBarColor{0x2B, 0x17, 0x10, 0xFF};

SdlSubsystem StartVideo(bool offscreen) {
  // In a window, SIGINT and SIGTERM arrive as the event of closing it.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Only displays that are named are tried: left to itself, SDL would go on to a driver that shows nothing,
  // and a try at Wayland without one writes to standard error.
  const auto named = [](const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
  };
  const bool x11 = named("DISPLAY");
  const bool wayland = named("WAYLAND_DISPLAY");
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && !x11 && !wayland) {
    throw std::runtime_error("there is no display to open a window on");
  } else {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                            x11 && wayland ? "x11,wayland"
                            : x11          ? "x11"
                                           : "wayland",
                            SDL_HINT_DEFAULT);
  }
  return {SDL_INIT_VIDEO, "cannot reach the display"};
}

PixelSize FittingWindowSize() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kFallbackWindow;
  const float scale = kShareOfDisplay * std::min(usable.w / kScreenSize.x, usable.h / kScreenSize.y);
  return {static_cast<int>(std::lround(kScreenSize.x * scale)),
          static_cast<int>(std::lround(kScreenSize.y * scale))};
}

SdlPointer<SDL_Window> OpenWindow(const ScreenOptions& options) {
  const PixelSize size = options.size == PixelSize{} ? FittingWindowSize() : options.size;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                       size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) ThrowSdlError("cannot open a window");
  SDL_SetWindowMinimumSize(window, kSmallestWindow.width, kSmallestWindow.height);
  return {window, SDL_DestroyWindow};
}

SdlPointer<SDL_Renderer> OpenRenderer(SDL_Window* window, bool offscreen) {
  // Mesa's software rasteriser hands each frame out to as many threads as there are cores. For the few
  // pixels that a frame draws anew, handing them out costs more than drawing them where they are asked for.
  // A number that the player has set stands.
  setenv("LP_NUM_THREADS", "0", /*overwrite=*/0);
#ifdef __GLIBC__
  // It also takes some megabytes for each frame and gives them back at its end. The C library would return
  // them to the system every time, and every frame would fault them in anew; it keeps a few megabytes spare
  // instead, unless the player has said how much to keep.
  constexpr int kSpareBytes = 8 << 20;
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  if (!std::getenv("MALLOC_TRIM_THRESHOLD_") && !(tunables && std::strstr(tunables, "trim_threshold")))
    mallopt(M_TRIM_THRESHOLD, kSpareBytes);
#endif
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) ThrowSdlError("cannot draw in the window");
  return {renderer, SDL_DestroyRenderer};
}

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

std::uint8_t Straight(std::uint32_t channel, std::uint32_t alpha) {
  return alpha == 0 ? 0 : std::min(channel * 255 / alpha, 255u);
}

Bitmap WithStraightAlpha(Bitmap bitmap) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    const std::uint32_t alpha = pixel >> 24;
    pixel = alpha << 24 | Straight(pixel >> 16 & 0xFF, alpha) << 16 |
            Straight(pixel >> 8 & 0xFF, alpha) << 8 | Straight(pixel & 0xFF, alpha);
  }
  return bitmap;
}

std::vector<DrawList::Vertex> WithStraightAlpha(std::vector<DrawList::Vertex> vertices) {
  for (auto& vertex : vertices) {
    const auto [red, green, blue, alpha] = vertex.color;
    vertex.color = {Straight(red, alpha), Straight(green, alpha), Straight(blue, alpha), alpha};
  }
  return vertices;
}

}  // namespace

SdlScreen::SdlScreen(const ScreenOptions& options)
    : video_(StartVideo(options.offscreen)),
      window_(OpenWindow(options)),
      renderer_(OpenRenderer(window_.get(), options.offscreen)),
      blit_(GlBlit::For(renderer_.get())),
      kept_(nullptr, SDL_DestroyTexture),
      stillPicture_(nullptr, SDL_DestroyTexture) {
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer_.get(), &info);
  maxTextureSide_ = info.max_texture_width > 0 ? std::min(info.max_texture_width, info.max_texture_height)
                                               : kSoftwareTextureSide;
  blendsPremultiplied_ = SDL_SetRenderDrawBlendMode(renderer_.get(), PremultipliedBlend()) == 0;
  if (blit_ && blit_->RastersOnProcessor() && !options.offscreen) surface_.emplace(window_.get());
  base::LogDebug("Drawing with {} on {}{}{}", info.name, SDL_GetCurrentVideoDriver(),
                 blit_ ? ", copying by blits" : "", surface_ ? ", shown by the window's own image" : "");
}

PixelRect SdlScreen::Canvas() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  const float scale = std::min(width / kScreenSize.x, height / kScreenSize.y);
  const int canvasWidth = std::max(1L, std::lround(kScreenSize.x * scale));
  const int canvasHeight = std::max(1L, std::lround(kScreenSize.y * scale));
  return {(width - canvasWidth) / 2, (height - canvasHeight) / 2, canvasWidth, canvasHeight};
}

float SdlScreen::PixelDensity() const {
  int pixels = 0, points = 0;
  SDL_GetRendererOutputSize(renderer_.get(), nullptr, &pixels);
  SDL_GetWindowSize(window_.get(), nullptr, &points);
  return pixels > 0 && points > 0 ? static_cast<float>(pixels) / points : 1;
}

Vec2 SdlScreen::ToScreenSpace(Vec2 windowPoint) const {
  const PixelRect canvas = Canvas();
  const Vec2 pixel = windowPoint * PixelDensity();
  return Vec2{(pixel.x - canvas.x) / canvas.width - 0.5f, 0.5f - (pixel.y - canvas.y) / canvas.height} *
         kScreenSize;
}

Vec2 SdlScreen::ToWindow(Vec2 screenPoint) const {
  const PixelRect canvas = Canvas();
  return Vec2{canvas.x + (screenPoint.x / kScreenSize.x + 0.5f) * canvas.width,
              canvas.y + (0.5f - screenPoint.y / kScreenSize.y) * canvas.height} /
         PixelDensity();
}

bool SdlScreen::IsMinimised() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// A display that does not tell is taken for a common desktop monitor.
float SdlScreen::DotsPerInch() const {
  constexpr float kCommonDotsPerInch = 96;
  float diagonal = 0;
  const int display = SDL_GetWindowDisplayIndex(window_.get());
  if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0 || diagonal <= 0)
    return kCommonDotsPerInch;
  return diagonal;
}

void SdlScreen::SetIcon(Bitmap icon) {
  icon = WithStraightAlpha(std::move(icon));
  const SdlPointer<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.width, icon.size.height, 32,
                                         icon.Pitch(), SDL_PIXELFORMAT_ARGB8888),
      SDL_FreeSurface);
  SDL_SetWindowIcon(window_.get(), surface.get());
}

SdlPointer<SDL_Texture> SdlScreen::BlankPicture(PixelSize size) {
  SDL_Renderer* renderer = renderer_.get();
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           size.width, size.height);
  if (!texture) ThrowSdlError("cannot keep what the window shows");
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  SDL_SetRenderTarget(renderer, texture);
  SDL_SetRenderDrawColor(renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
  SDL_RenderClear(renderer);
  return {texture, SDL_DestroyTexture};
}

// A new size of window begins a new picture, bars and all.
void SdlScreen::KeepOutputSize() {
  PixelSize size;
  SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
  if (kept_ && size == keptSize_) return;
  if (blit_) blit_->Forget();
  kept_ = BlankPicture(size);
  stillPicture_ = BlankPicture(size);
  keptSize_ = size;
  if (surface_) surface_->ChangedAll();
  still_.Forget();
  damage_.Forget();
}

void SdlScreen::Draw(const DrawList& frame) {
  SDL_Renderer* renderer = renderer_.get();
  KeepOutputSize();
  const PixelRect canvas = Canvas();
  redrawn_ = damage_.Compare(frame, {canvas.width, canvas.height});
  still_.Follow(damage_, {canvas.width, canvas.height}, !redrawn_.empty());
  if (surface_) {
    for (const PixelRect& area : redrawn_)
      surface_->Changed({canvas.x + area.x, canvas.y + area.y, area.width, area.height});
  }
  std::vector<DrawList::Vertex> straight;
  if (!blendsPremultiplied_) straight = WithStraightAlpha(frame.Vertices());
  const auto& vertices = blendsPremultiplied_ ? frame.Vertices() : straight;
  const SDL_Rect viewport{canvas.x, canvas.y, canvas.width, canvas.height};
  RedrawStill(frame, vertices, viewport);

  SDL_SetRenderTarget(renderer, kept_.get());
  SDL_RenderSetViewport(renderer, &viewport);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
  // Rectangles may overlap: each begins anew where the one before it drew, so that no triangle is blended
  // twice over the same pixel.
  for (const PixelRect& area : redrawn_) {
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_RenderSetClipRect(renderer, &rect);
    const PixelRect inWindow{canvas.x + area.x, canvas.y + area.y, area.width, area.height};
    if (still_.IsEmpty()) {
      SDL_RenderFillRect(renderer, &rect);
    } else if (blit_) {
      blit_->Copy(stillPicture_.get(), kept_.get(), {&inWindow, 1});
    } else {
      const SDL_Rect source{inWindow.x, inWindow.y, inWindow.width, inWindow.height};
      SDL_RenderCopy(renderer, stillPicture_.get(), &source, &rect);
    }
    DrawBatches(frame, vertices, area, /*members=*/false);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_SetRenderTarget(renderer, nullptr);
}

// Where the still picture's triangles have changed, it is drawn again from the bars' colour, with them alone.
void SdlScreen::RedrawStill(const DrawList& frame, const std::vector<DrawList::Vertex>& vertices,
                            const SDL_Rect& viewport) {
  if (still_.Stale().empty()) return;
  SDL_Renderer* renderer = renderer_.get();
  SDL_SetRenderTarget(renderer, stillPicture_.get());
  SDL_RenderSetViewport(renderer, &viewport);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
  for (const PixelRect& area : still_.Stale()) {
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_RenderSetClipRect(renderer, &rect);
    SDL_RenderFillRect(renderer, &rect);
    DrawBatches(frame, vertices, area, /*members=*/true);
  }
}

// Only the triangles that touch `area`, of the still picture's or of the rest, are handed over, clipped to
// it.
void SdlScreen::DrawBatches(const DrawList& frame, const std::vector<DrawList::Vertex>& vertices,
                            const PixelRect& area, bool members) {
  SDL_Renderer* renderer = renderer_.get();
  const std::vector<PixelRect>& bounds = damage_.TriangleBounds();
  const std::vector<std::uint8_t>& inStill = still_.Members();
  const auto touches = [&area](const PixelRect& rect) {
    return rect.x < area.x + area.width && area.x < rect.x + rect.width && rect.y < area.y + area.height &&
           area.y < rect.y + rect.height;
  };
  constexpr int kStride = sizeof(DrawList::Vertex);
  for (const DrawList::Batch& batch : frame.Batches()) {
    const std::size_t from = batch.firstVertex / 3, to = (batch.firstVertex + batch.vertexCount) / 3;
    const int left = std::max(batch.clip.x, area.x), top = std::max(batch.clip.y, area.y);
    const int right = std::min(batch.clip.x + batch.clip.width, area.x + area.width);
    const int bottom = std::min(batch.clip.y + batch.clip.height, area.y + area.height);
    if (from >= to || left >= right || top >= bottom) continue;
    touching_.clear();
    for (std::size_t triangle = from; triangle < to; ++triangle) {
      if (static_cast<bool>(inStill[triangle]) == members && touches(bounds[triangle]))
        touching_.insert(touching_.end(), &vertices[3 * triangle], &vertices[3 * triangle] + 3);
    }
    if (touching_.empty()) continue;
    const SDL_Rect clip{left, top, right - left, bottom - top};
    const DrawList::Vertex& start = touching_.front();
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_RenderGeometryRaw(renderer, textures_.at(batch.texture).get(), &start.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(start.color.data()), kStride, &start.uv.x,
                          kStride, static_cast<int>(touching_.size()), nullptr, 0, 0);
  }
}

Bitmap SdlScreen::Capture() const {
  PixelSize size;
  SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
  Bitmap picture(size);
  SDL_SetRenderTarget(renderer_.get(), kept_.get());
  const int failed = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                          picture.pixels.data(), picture.Pitch());
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  if (failed != 0) ThrowSdlError("cannot read the screen");
  for (std::uint32_t& pixel : picture.pixels) pixel |= 0xFF000000;
  return picture;
}

// Where the window has no image of its own to take the parts drawn anew, the kept picture is copied whole
// into the buffer to swap. A blit to the window needs a shader of its own, which a software rasteriser takes
// some 20 ms to build: the first second is copied by SDL's, which drawing the frame has built already, so
// that the game shows at once.
void SdlScreen::Present() {
  if (surface_ && kept_ && surface_->Show(*blit_, kept_.get(), keptSize_)) return;
  constexpr int kFramesBeforeBlitting = 60;
  framesPresented_ = std::min(framesPresented_ + 1, kFramesBeforeBlitting + 1);
  if (blit_ && kept_ && framesPresented_ > kFramesBeforeBlitting) {
    const PixelRect whole{0, 0, keptSize_.width, keptSize_.height};
    blit_->Copy(kept_.get(), nullptr, {&whole, 1});
  } else if (kept_) {
    SDL_RenderCopy(renderer_.get(), kept_.get(), nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_.get());
}

TextureId SdlScreen::CreateTexture(PixelSize size) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, size.width, size.height);
  if (!texture) ThrowSdlError("cannot make a texture");
  SDL_SetTextureBlendMode(texture, blendsPremultiplied_ ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
  const TextureId id{++lastTexture_};
  textures_.emplace(id, SdlPointer<SDL_Texture>(texture, SDL_DestroyTexture));
  return id;
}

void SdlScreen::WriteTexture(TextureId texture, int x, int y, const Bitmap& bitmap) {
  const SDL_Rect area{x, y, bitmap.size.width, bitmap.size.height};
  const Bitmap straight = blendsPremultiplied_ ? Bitmap{} : WithStraightAlpha(bitmap);
  const Bitmap& source = blendsPremultiplied_ ? bitmap : straight;
  SDL_Texture* card = textures_.at(texture).get();
  SDL_UpdateTexture(card, &area, source.pixels.data(), source.Pitch());
  // A texel beyond, which filtering may reach.
  int width = 0, height = 0;
  SDL_QueryTexture(card, nullptr, nullptr, &width, &height);
  damage_.Rewritten(texture,
                    {{(x - 1.f) / width, (y - 1.f) / height},
                     {(x + bitmap.size.width + 1.f) / width, (y + bitmap.size.height + 1.f) / height}});
}

}  // namespace ladle::engine
