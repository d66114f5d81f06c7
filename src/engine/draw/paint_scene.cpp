/*
 * Draws the scene's visible graphics in the order they are collected, within one painter frame.
 */
#include "engine/draw/paint_scene.h"

#include "engine/gfx/painter.h"
#include "engine/runtime/guard.h"
#include "engine/view/graphic.h"
#include "engine/view/view_state.h"

namespace ladle::engine {

const DrawList& PaintScene(Painter& painter, PixelSize size) {
  painter.BeginFrame(size);
  for (const DrawItem& item : CollectDrawItems()) {
    if (item.alpha <= 0 || item.clip.IsEmpty()) continue;
    const std::uint64_t shown = item.graphic->ShownFrame();
    // A graphic shown in frame 41 is in sight in frame 42. Without the test for 0, one never shown
    // would count in frame 1.
    const bool inSight = shown != 0 && shown + 1 == painter.FrameNumber();
    painter.Place(item.toScreen, item.alpha, item.clip, item.restingZoom, inSight);
    Guarded([&] { item.graphic->Draw(painter); });
    if (painter.EndGraphic()) item.graphic->SetShownFrame(painter.FrameNumber());
  }
  return painter.EndFrame();
}

}  // namespace ladle::engine
