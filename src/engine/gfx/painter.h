// What a graphic draws with. It works in the graphic's own design pixels, y up, and rasterises each picture
// at the size that it really has on the screen, when it is first seen there.
//
// Given threads to rasterise on, it does not wait for them: a graphic that meets a picture or glyph not yet
// rasterised is left out of the frame, and shows whole in a frame soon after.
#pragma once

#include <optional>

#include "engine/gfx/atlas.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/mesh.h"
#include "engine/gfx/raster_queue.h"
#include "engine/math/affine.h"

namespace ladle::engine {

class Picture;

class Painter {
 public:
  // Tiles are named by the address of their picture or font, so a painter must not outlive those.
  // With no `rasterThreads`, everything is rasterised when it is first drawn.
  explicit Painter(TextureStore& store, AtlasLimits limits = {}, int rasterThreads = 0);

  // Starts an empty frame in which the design canvas covers `size` pixels.
  void BeginFrame(PixelSize size);
  const DrawList& Frame() const { return list_; }

  // Sets where the next graphic lies. `toScreen` and `clip` are in screen space. Its pictures are rasterised
  // `restingZoom` times larger than it is drawn now, for the size that an animation brings it to.
  void Place(const Affine& toScreen, float alpha, const Rect& clip, float restingZoom = 1);
  // Takes the graphic drawn since `Place` out of the frame again if it is not all rasterised yet.
  void EndGraphic();

  // Whether something drawn is still being rasterised.
  bool IsRasterising() const { return queue_ && queue_->IsBusy(); }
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
  // The tile named `key`, made by `job` when it is first asked for. The job may run on another thread.
  const Tile& RasterTile(const TileKey& key, RasterJob job);
  // The longest side of a bitmap.
  int MaxSide() const { return atlas_.MaxSide(); }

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
  DrawList list_;
  DrawList::Mark graphicStart_;
  bool isGraphicWaiting_ = false;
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
