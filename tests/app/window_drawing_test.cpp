// In a window on a display, what the window shows is the picture that the screen keeps, every frame, and
// again after another window has lain over it. It needs a display, and so only `./test long` runs it, on a
// virtual one.
#include <cmath>
#include <memory>
#include <utility>

#include "engine/draw/paint_scene.h"
#include "engine/gfx/painter.h"
#include "engine/runtime/runtime.h"
#include "engine/sdl/sdl_screen.h"
#include "played_game.h"
#include "support/same_picture.h"

// Last, as X11's names, such as None and Status, are macros.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace ladle {
namespace {

constexpr engine::PixelSize kWindow{405, 720};

class WindowDrawingTest : public testing::Test, protected test::PlayedGame {
 protected:
  // Each frame is drawn where it changed and shown, and what the display has is read back.
  void Watch(double seconds) {
    const long frames = std::lround(seconds / engine::Runtime::kFrameSeconds);
    for (long frame = 0; frame < frames && !HasFailure(); ++frame) {
      session.Frame();
      SDL_PumpEvents();
      screen_.Draw(engine::PaintScene(painter_, kWindow));
      screen_.Present();
      test::ExpectSamePicture(Shown(), screen_.Capture());
    }
  }

  // A window of another colour is shown over part of the game's and taken away: the display has lost what
  // lay beneath it.
  void CoverAndUncover() const {
    const auto [display, window] = System();
    const Window cover = XCreateSimpleWindow(display, window, 40, 60, 200, 300, 0, 0, 0xFF00FF);
    XMapWindow(display, cover);
    XSync(display, False);
    XDestroyWindow(display, cover);
    XSync(display, False);
  }

  std::pair<Display*, Window> System() const {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    EXPECT_TRUE(SDL_GetWindowWMInfo(screen_.Window(), &system));
    return {system.info.x11.display, system.info.x11.window};
  }

  engine::Bitmap Shown() const {
    const auto [display, window] = System();
    const std::unique_ptr<XImage, int (*)(XImage*)> image(
        XGetImage(display, window, 0, 0, kWindow.width, kWindow.height, AllPlanes, ZPixmap),
        [](XImage* image) { return XDestroyImage(image); });
    engine::Bitmap picture(kWindow);
    for (int y = 0; y < kWindow.height; ++y) {
      for (int x = 0; x < kWindow.width; ++x)
        picture.pixels[static_cast<std::size_t>(y) * kWindow.width + x] =
            XGetPixel(image.get(), x, y) | 0xFF000000;
    }
    return picture;
  }

  engine::SdlScreen screen_{{.size = kWindow}};
  engine::Painter painter_{screen_};
};

TEST_F(WindowDrawingTest, DISABLED_ShowsThePictureKeptOverABusyFloorAndAScroll) {
  Play("goto 2-3\nfill\nwait 5");
  Watch(1);
  Play("open BigMapNewWindow");
  Watch(0.5);
  Play("drag BigMapNewWindow/scrollRect 0 -300");
  Watch(0.5);
}

TEST_F(WindowDrawingTest, DISABLED_ShowsThePictureKeptAgainWhereAnotherWindowLay) {
  Play("goto 2-3\nfill\nwait 5");
  Watch(0.5);
  CoverAndUncover();
  Watch(0.2);
}

}  // namespace
}  // namespace ladle
