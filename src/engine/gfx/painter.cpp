/*
 * Turns graphics into a draw list, frame by frame. `BeginFrame` takes in finished bitmaps and
 * resets the list and the time budget, `Place` sets the transform, clip and raster scale that the
 * drawing calls then share, and `EndGraphic` keeps or takes back what was drawn since. Pictures go
 * through the atlas: a missing tile is made at once if the budget allows, or else queued, with an
 * older size standing in or the whole graphic left out. `EndFrame` drops hidden triangles and
 * hands over the list.
 */
#include "engine/gfx/painter.h"

#include <array>
#include <chrono>
#include <cmath>
#include <numbers>
#include <utility>

#include <fmt/core.h>

#include "engine/gfx/picture.h"
#include "engine/gfx/raster_cache.h"
#include "engine/math/screen.h"

namespace ladle::engine {
namespace {

// A node's scale is often animated, so it is rasterised at a few steps only, and the card does the rest.
float ZoomStep(float zoom) {
  constexpr float kRoot = std::numbers::sqrt2_v<float>;
  constexpr std::array kSteps{0.25f, 0.5f, kRoot / 2, 1.f, kRoot, 2.f, 2 * kRoot, 4.f};
  // A bounce may overshoot this far without asking for the next step.
  constexpr float kOvershoot = 1.12f;
  for (const float step : kSteps) {
    // A zoom of 1.1 still takes step 1, and 1.2 takes the step at 1.41. Past the last step the
    // bitmap is simply stretched.
    if (zoom <= step * kOvershoot) return step;
  }
  return kSteps.back();
}

std::array<std::uint8_t, 4> Premultiplied(Color color, float alpha) {
  const float opacity = Clamp01(color.a * alpha) * 255;
  const auto byte = [opacity](float channel) {
    // Never negative, so adding a half rounds it; a call to lround for each channel would show in a frame.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<std::uint8_t>(Clamp01(channel) * opacity + 0.5f);
  };
  // Alpha is rounded just as the channels are, so none of them exceeds it: white at half opacity
  // gives 128 in all four.
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

// Halves go up on both sides of zero, so -2.5 gives -2, where std::round would give -3.
int Nearest(float value) { return static_cast<int>(std::floor(value + 0.5f)); }

// A frame does not rasterise for itself a bitmap larger than this, which could take it several milliseconds
// alone.
constexpr int kLargestInFrame = 256 * 256;

}  // namespace

Painter::Painter(TextureStore& store, AtlasLimits limits, int rasterThreads, CacheUse cache)
    : atlas_(store, limits), cache_(cache) {
  // Without threads there is no queue, and `RasterTile` then makes every missing tile at once,
  // whatever the budget.
  if (rasterThreads > 0) queue_.emplace(rasterThreads);
}

Painter::Painter(Painter& lender, TextureStore& store, AtlasLimits limits, CacheUse cache)
    : atlas_(store, limits), cache_(cache) {
  if (lender.queue_) queue_.emplace(*lender.queue_);
}

void Painter::BeginFrame(PixelSize size) {
  ++frame_;
  atlas_.BeginFrame();
  budgetLeft_ = frameBudget_;
  if (queue_) {
    for (RasterQueue::Done& done : queue_->TakeDone()) {
      // The frame may have rasterised it for itself meanwhile.
      if (!atlas_.Find(done.key)) atlas_.Add(done.key, done.result.bitmap, done.result.origin);
    }
  }
  list_.Clear();
  size_ = size;
  leftOut_ = 0;
  pixelScale_ = size.height / kScreenSize.y;
  // The origin lands in the middle of the canvas, and y changes direction, as pixels count
  // downwards.
  screenToPixels_ = {{pixelScale_, 0}, {0, -pixelScale_}, {size.width / 2.f, size.height / 2.f}};
  Place({}, 1, kScreenRect);
}

void Painter::Place(const Affine& toScreen, float alpha, const Rect& clip, float restingZoom, bool inSight) {
  // `EndGraphic` has to come before the next call of this, which moves the mark and forgets that
  // the last graphic was waiting.
  graphicStart_ = list_.GetMark();
  isGraphicInSight_ = inSight;
  isGraphicWaiting_ = false;
  toPixels_ = screenToPixels_ * toScreen;
  alpha_ = alpha;

  const Rect shown = clip.Intersection(kScreenRect);
  const Rect box = shown.IsEmpty() ? Rect{} : screenToPixels_.Bounds(shown);
  // The edges are rounded, not the width, so that clips sharing an edge meet without a gap: 10.4
  // to 20.6 becomes 10 to 21.
  clip_ = {Nearest(box.min.x), Nearest(box.min.y), Nearest(box.max.x) - Nearest(box.min.x),
           Nearest(box.max.y) - Nearest(box.min.y)};

  const float step = ZoomStep(std::max(Length(toScreen.xAxis), Length(toScreen.yAxis)) * restingZoom);
  const auto isStep = [step](float scale) { return std::abs(std::abs(scale) - step) < 1e-3f; };
  rasterScale_ = pixelScale_ * step;
  // Only an unturned graphic whose scale is a step itself, mirrored or not, is fitted to whole
  // pixels. At 1.1 it uses the bitmap of step 1 but is left unsnapped, so an animated scale does
  // not jump from pixel to pixel.
  oneToOne_ =
      toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0 && isStep(toScreen.xAxis.x) && isStep(toScreen.yAxis.y);
}

const DrawList& Painter::EndFrame() {
  // This needs the finished list, since what hides a triangle comes after it.
  list_.DropHidden(size_);
  return list_;
}

bool Painter::EndGraphic() {
  if (isGraphicWaiting_) {
    // One missing tile takes back everything since `Place`, so no graphic shows in part.
    list_.RollBack(graphicStart_);
    ++leftOut_;
  }
  return !std::exchange(isGraphicWaiting_, false);
}

void Painter::WaitForRasterising() {
  // The finished bitmaps enter the atlas only at the next `BeginFrame`.
  if (queue_) queue_->WaitForAll();
}

bool Painter::Sees(const Rect& area) const { return Sees(toPixels_, area); }

bool Painter::Sees(const Affine& toPixels, const Rect& area) const {
  // What a painter that only fills the cache is handed may come into sight by any way, a scroll or a slide.
  if (cache_.onlyFills) return alpha_ > 0 && !area.IsEmpty();
  const Vec2 corner{static_cast<float>(clip_.x), static_cast<float>(clip_.y)};
  const Vec2 size{static_cast<float>(clip_.width), static_cast<float>(clip_.height)};
  // A turned area is judged by its bounding box, so it may count as seen when none of it shows.
  return alpha_ > 0 && !area.IsEmpty() && toPixels.Bounds(area).Overlaps({corner, corner + size});
}

Vec2 Painter::Snap(Vec2 point) const {
  if (!oneToOne_) return point;
  const Vec2 pixel = toPixels_.Apply(point);
  // Dividing by one axis each is enough, as `oneToOne_` rules out turning. The sign of the y axis
  // corrects the direction.
  return point + Vec2{(Nearest(pixel.x) - pixel.x) / toPixels_.xAxis.x,
                      (Nearest(pixel.y) - pixel.y) / toPixels_.yAxis.y};
}

Rect Painter::Crisp(const Rect& area) const {
  if (!oneToOne_) return area;
  // Rounds as `RasterSize` does, so that each pixel of the bitmap meets one on the canvas: a width
  // of 7 at a raster scale of 1.5 gives 10.5, so 11 pixels.
  const Vec2 size = Vec2{std::max(1.f, std::round(area.Width() * rasterScale_)),
                         std::max(1.f, std::round(area.Height() * rasterScale_))} /
                    rasterScale_;
  const Vec2 corner = Snap(area.Center() - size / 2);
  return {corner, corner + size};
}

PixelSize Painter::RasterSize(Vec2 size) const {
  const auto side = [this](float length) {
    return Nearest(std::clamp<float>(length * rasterScale_, 1, atlas_.MaxSide()));
  };
  return {side(size.x), side(size.y)};
}

const Tile& Painter::PictureTile(const Picture& picture, Vec2 size, bool grey) {
  const PixelSize pixels = RasterSize(size);
  const TileKey key{&picture, static_cast<std::uint32_t>(pixels.width),
                    static_cast<std::uint32_t>(pixels.height), grey};
  // Until a new size is there, the last one drawn stands in for it, stretched.
  TileKey& lastDrawn = lastSizes_[{&picture, 0, 0, grey}];
  if (const Tile* tile = atlas_.Find(key)) {
    lastDrawn = key;
    return *tile;
  }
  // The job may run on another thread after this returns, so the scale and cache settings are
  // copied. The picture is not, and has to outlive the job.
  const auto job = [&picture, pixels, grey, pixelScale = pixelScale_, cache = cache_] {
    const auto name = [&] {
      return fmt::format("{} {}x{} at {}{}", picture.Identity(), pixels.width, pixels.height, pixelScale,
                         grey ? " grey" : "");
    };
    return KeptOrMade(cache, name, [&](bool& isWhole) {
      Rasterised result{picture.Rasterise(pixels, pixelScale, &isWhole), {}};
      if (grey) TurnGrey(result.bitmap);
      return result;
    });
  };
  const TileKey standIn = lastDrawn;
  const Tile& tile = RasterTile(key, pixels.width * pixels.height, job, standIn.source ? &standIn : nullptr);
  if (atlas_.Find(key)) lastDrawn = key;
  return tile;
}

const Tile& Painter::RasterTile(const TileKey& key, int pixels, RasterJob job, const TileKey* standIn) {
  if (const Tile* tile = atlas_.Find(key)) return *tile;
  // The budget is checked before a job and charged after it, so the last one may overrun it. A
  // bitmap of 256 by 256 still passes, while one of 300 by 300 is queued unless the budget is
  // infinite.
  const bool atOnce =
      std::isinf(frameBudget_) || (isGraphicInSight_ && budgetLeft_ > 0 && pixels <= kLargestInFrame);
  if (queue_ && !atOnce) {
    queue_->Ask(key, std::move(job));
    if (const Tile* tile = isGraphicInSight_ && standIn ? atlas_.Find(*standIn) : nullptr) return *tile;
    // The white tile only gives the caller something to refer to, as `EndGraphic` will take the
    // graphic back.
    isGraphicWaiting_ = true;
    return WhiteTile();
  }
  const auto start = std::chrono::steady_clock::now();
  const Rasterised result = job();
  budgetLeft_ -= std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return atlas_.Add(key, result.bitmap, result.origin);
}

const Tile& Painter::WhiteTile() {
  const Tile* tile = atlas_.Find({});
  return tile ? *tile : atlas_.Add({}, Bitmap({2, 2}, 0xFFFFFFFF));
}

Mesh& Painter::NewMesh() {
  // One buffer serves every mesh, so the last one has to be drawn before the next is begun.
  mesh_.clear();
  return mesh_;
}

void Painter::Draw(const Mesh& mesh) {
  // A mesh's corners mostly share one colour.
  std::optional<Color> lastColor;
  std::array<std::uint8_t, 4> lastBytes{};
  const auto place = [&](const MeshVertex& vertex) {
    if (vertex.color != lastColor) {
      lastColor = vertex.color;
      lastBytes = Premultiplied(vertex.color, alpha_);
    }
    return DrawList::Vertex{toPixels_.Apply(vertex.position), lastBytes, vertex.uv};
  };
  for (std::size_t i = 0; i + 3 <= mesh.size(); i += 3) {
    list_.Add(mesh[i].texture, clip_, std::array{place(mesh[i]), place(mesh[i + 1]), place(mesh[i + 2])},
              mesh[i].opaqueTexture);
  }
}

void Painter::Draw(const Picture& picture, const Rect& area, Color color, bool grey) {
  // Looked at first, so that an unseen picture is neither rasterised nor queued.
  if (color.a > 0 && Sees(area))
    DrawQuad(toPixels_, Crisp(area), PictureTile(picture, area.Size(), grey), color);
}

void Painter::Draw(const Picture& picture, const Affine& placement, float detail, Color color, bool grey) {
  // Such a piece falls between pixels. Filtered down from a larger bitmap, it stays sharp all the same.
  constexpr float kOversampling = 1.7f;
  const Affine toPixels = toPixels_ * placement;
  const Rect& area = picture.Bounds();
  if (color.a > 0 && Sees(toPixels, area))
    DrawQuad(toPixels, area, PictureTile(picture, area.Size() * detail * kOversampling, grey), color);
}

void Painter::DrawQuad(const Affine& toPixels, const Rect& area, const Tile& tile, Color color) {
  const auto bytes = Premultiplied(color, alpha_);
  const DrawList::Vertex topLeft{toPixels.Apply({area.min.x, area.max.y}), bytes, tile.uvTopLeft};
  const DrawList::Vertex topRight{toPixels.Apply(area.max), bytes, {tile.uvBottomRight.x, tile.uvTopLeft.y}};
  const DrawList::Vertex bottomRight{toPixels.Apply({area.max.x, area.min.y}), bytes, tile.uvBottomRight};
  const DrawList::Vertex bottomLeft{
      toPixels.Apply(area.min), bytes, {tile.uvTopLeft.x, tile.uvBottomRight.y}};
  list_.Add(tile.texture, clip_, std::array{bottomLeft, topLeft, topRight, topRight, bottomRight, bottomLeft},
            tile.opaque);
}

}  // namespace ladle::engine
