// A screen that draws again only where a frame changed shows the very picture that drawing it whole would.
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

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

// Every texture made and written on two screens alike, which number them alike.
class BothScreens final : public engine::TextureStore {
 public:
  BothScreens(engine::SdlScreen& first, engine::SdlScreen& second) : first_(first), second_(second) {}

  int MaxTextureSide() const override { return std::min(first_.MaxTextureSide(), second_.MaxTextureSide()); }
  engine::TextureId CreateTexture(engine::PixelSize size) override {
    const engine::TextureId texture = first_.CreateTexture(size);
    if (second_.CreateTexture(size) != texture) throw std::logic_error("the screens number textures apart");
    return texture;
  }
  void WriteTexture(engine::TextureId texture, int x, int y, const engine::Bitmap& bitmap) override {
    first_.WriteTexture(texture, x, y, bitmap);
    second_.WriteTexture(texture, x, y, bitmap);
  }
  void DestroyTexture(engine::TextureId texture) override {
    first_.DestroyTexture(texture);
    second_.DestroyTexture(texture);
  }

 private:
  engine::SdlScreen& first_;
  engine::SdlScreen& second_;
};

class DamageDrawingTest : public testing::Test, protected test::PlayedGame {
 protected:
  // Each frame is drawn where it changed on one screen, over what that screen kept from frame to frame, and
  // whole on the other.
  void Watch(double seconds) {
    for (long frame = std::lround(seconds / engine::Runtime::kFrameSeconds); frame > 0; --frame) {
      session.Frame();
      const engine::DrawList& list = engine::PaintScene(painter_, kWindow);
      screen_.Draw(list);
      long area = 0;
      for (const engine::PixelRect& rect : screen_.Redrawn())
        area += static_cast<long>(rect.width) * rect.height;
      if (area < kWindow.width * kWindow.height / 2) ++partFrames_;
      ++frames_;
      whole_.Forget();
      whole_.Draw(list);
      test::ExpectSamePicture(screen_.Capture(), whole_.Capture());
      if (HasFailure()) return;
    }
  }

  engine::SdlScreen screen_{{.size = kWindow, .offscreen = true}};
  engine::SdlScreen whole_{{.size = kWindow, .offscreen = true}};
  BothScreens both_{screen_, whole_};
  // With no threads of its own, it draws each frame whole.
  engine::Painter painter_{both_};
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
