// A screen that draws again only where a frame changed shows the very picture that drawing it whole would.
#include <cmath>
#include <optional>

#include "core/data/data_mgr.h"
#include "engine/draw/paint_scene.h"
#include "engine/gfx/painter.h"
#include "engine/runtime/runtime.h"
#include "engine/sdl/sdl_screen.h"
#include "played_game.h"
#include "support/same_picture.h"

namespace ladle {
namespace {

constexpr engine::PixelSize kWindow{405, 720};

class DamageDrawingTest : public testing::Test, protected test::PlayedGame {
 protected:
  // Each frame is drawn where it changed, read back, and drawn whole over that.
  void Watch(double seconds) {
    for (long frame = std::lround(seconds / engine::Runtime::kFrameSeconds); frame > 0; --frame) {
      session.Frame();
      const engine::DrawList& list = engine::PaintScene(painter_, kWindow);
      screen_.Draw(list);
      const engine::Bitmap redrawn = screen_.Capture();
      long area = 0;
      for (const engine::PixelRect& rect : screen_.Redrawn())
        area += static_cast<long>(rect.width) * rect.height;
      if (area < kWindow.width * kWindow.height / 2) ++partFrames_;
      ++frames_;
      screen_.Forget();
      screen_.Draw(list);
      test::ExpectSamePicture(redrawn, screen_.Capture());
      if (HasFailure()) return;
    }
  }

  engine::SdlScreen screen_{{.size = kWindow, .offscreen = true}};
  // With no threads of its own, it draws each frame whole.
  engine::Painter painter_{screen_};
  int frames_ = 0;
  int partFrames_ = 0;
};

TEST_F(DamageDrawingTest, GivesThePictureThatDrawingWholeDoesOverABusyFloorAndWindows) {
  Play("set int GuideOpenBox 2\ngoto 2-3\nfill\nwait 5");
  Watch(2);
  EXPECT_GT(partFrames_, frames_ / 2) << "most frames of the floor change a part of it";
  Play("open BigMapNewWindow");
  Watch(0.5);
  Play("drag BigMapNewWindow/scrollRect 0 -300");
  Watch(1);
  Play(
      "enter\nboxes 103 1\ntap btBox\nuntil visible OpenBoxWindow/btOpenBox\nwait 0.3\ntap "
      "OpenBoxWindow/btOpenBox");
  Watch(1.5);
  core::DataMgr::SetGameLanguage(core::GameLanguage::Japanese);
  Watch(0.5);
}

TEST_F(DamageDrawingTest, AFrameWithNothingChangedDrawsNothingNew) {
  Play("goto 1-2\nwait 1");
  screen_.Draw(engine::PaintScene(painter_, kWindow));
  EXPECT_FALSE(screen_.Redrawn().empty());
  screen_.Draw(engine::PaintScene(painter_, kWindow));
  EXPECT_TRUE(screen_.Redrawn().empty());
}

}  // namespace
}  // namespace ladle
