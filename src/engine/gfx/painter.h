// What a graphic draws with. It works in the graphic's own design pixels, y up, and rasterises each picture
// at the size that it really has on the screen, when it is first seen there.
//
// Given threads to rasterise on, it hands them what a graphic coming into sight needs: such a graphic is left
// out of the frame until all its pictures and glyphs are there, and shows whole a frame or two later. A
// graphic already in sight, which must not vanish for a frame, has what it newly needs rasterised at once,
// within a budget. So a window full of pictures costs its first frame little, and a new pose shows at once.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/gfx/atlas.h"
#include "engine/gfx/cache_use.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/raster_queue.h"
#include "engine/math/affine.h"

namespace ladle::engine {

class Picture;

class Painter {
 public:
  // Tiles are named by the address of their picture or font, so a painter must not outlive those.
  // With no `rasterThreads`, everything is rasterised when it is first drawn. With a `cache`, which must
  // outlive the painter, a picture's bitmaps are looked for there before they are rasterised, and kept
  // there after.
  explicit Painter(TextureStore& store, AtlasLimits limits = {}, int rasterThreads = 0, CacheUse cache = {});
  // Rasterises on `lender`'s threads, if it has any, only while `lender` has nothing waiting for them.
  // `lender` must outlive it.
  Painter(Painter& lender, TextureStore& store, AtlasLimits limits, CacheUse cache);

  // Starts an empty frame in which the design canvas covers `size` pixels.
  void BeginFrame(PixelSize size);
  // Ends it, leaving out what would not show.
  const DrawList& EndFrame();
  const DrawList& Frame() const { return list_; }

  // Numbers the frames from 1.
  std::uint64_t FrameNumber() const { return frame_; }

  // Sets where the next graphic lies. `toScreen` and `clip` are in screen space. Its pictures are rasterised
  // `restingZoom` times larger than it is drawn now, for the size that an animation brings it to. `inSight`
  // says that it was drawn whole in the frame before.
  void Place(const Affine& toScreen, float alpha, const Rect& clip, float restingZoom = 1,
             bool inSight = false);
  // Takes the graphic drawn since `Place` out of the frame again if it is not all rasterised yet. True if
  // it stays.
  bool EndGraphic();

  // How long each frame may rasterise for itself before it hands the rest to the threads, in seconds.
  // Infinite, it draws everything whole.
  static constexpr double kFrameRasterBudget = 0.001;
  void SetFrameRasterBudget(double seconds) { frameBudget_ = seconds; }
  // Whether something drawn is still being rasterised.
  bool IsRasterising() const { return queue_ && queue_->IsBusy(); }
  // How many graphics this frame has left out until they are rasterised: none, once all is shown whole.
  int GraphicsLeftOut() const { return leftOut_; }
  void WaitForRasterising();

  // Whether any of `area` would show.
  bool Sees(const Rect& area) const;
  // The pixels to rasterise for each local design pixel.
  float RasterScale() const { return rasterScale_; }
  // The nearest corner of a screen pixel, if bitmaps land on the screen one to one; else the point itself.
  Vec2 Snap(Vec2 point) const;
  // `area`, nudged so that a bitmap laid over it is not blurred.
  Rect Crisp(const Rect& area) const;

  // The picture rasterised to cover `size` local design pixels.
  const Tile& PictureTile(const Picture& picture, Vec2 size, bool grey = false);
  const Tile& WhiteTile();
  // The tile named `key`, made by `job` when it is first asked for, into a bitmap of about `pixels`. The
  // job may run on another thread; meanwhile a graphic in sight may show the tile `standIn` in its place.
  const Tile& RasterTile(const TileKey& key, int pixels, RasterJob job, const TileKey* standIn = nullptr);
  // The longest side of a bitmap.
  int MaxSide() const { return atlas_.MaxSide(); }
  // Where bitmaps are kept from one run to the next, if anywhere.
  CacheUse Cache() const { return cache_; }

  // An empty mesh to fill and hand to `Draw`. Its memory is used again by the next graphic.
  Mesh& NewMesh();
  void Draw(const Mesh& mesh);
  void Draw(const Picture& picture, const Rect& area, Color color, bool grey = false);
  // For a piece that moves and turns freely. It is rasterised at `detail` times its own size.
  void Draw(const Picture& picture, const Affine& placement, float detail, Color color, bool grey = false);

 private:
  bool Sees(const Affine& toPixels, const Rect& area) const;
  PixelSize RasterSize(Vec2 size) const;
  void DrawQuad(const Affine& toPixels, const Rect& area, const Tile& tile, Color color);

  Atlas atlas_;
  std::optional<RasterQueue> queue_;
  CacheUse cache_;
  DrawList list_;
  // The size of each picture last drawn, by picture and greyness.
  std::unordered_map<TileKey, TileKey, TileKeyHash> lastSizes_;
  std::uint64_t frame_ = 0;
  PixelSize size_;
  DrawList::Mark graphicStart_;
  bool isGraphicInSight_ = false;
  bool isGraphicWaiting_ = false;
  int leftOut_ = 0;
  double frameBudget_ = kFrameRasterBudget;
  double budgetLeft_ = 0;
  Mesh mesh_;
  Affine screenToPixels_;
  float pixelScale_ = 1;

  Affine toPixels_;
  float alpha_ = 1;
  PixelRect clip_;
  float rasterScale_ = 1;
  bool oneToOne_ = false;
};

}  // namespace ladle::engine
