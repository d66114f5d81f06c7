/*
 * Settles the folders, opens the log, the screen and the sound once, and then plays runs of the
 * game until one ends without asking for a restart. Each run has an application of its own, which
 * the frame loop drives through a small adapter around the screen. A run that wishes to fail
 * leaves as an exception, which also ends the restarts.
 */
#include "app/window_loop.h"

#include <filesystem>
#include <stdexcept>

#include "app/application.h"
#include "app/folders.h"
#include "app/frame_loop.h"
#include "base/log.h"
#include "engine/gfx/picture_library.h"
#include "engine/runtime/device.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_events.h"
#include "engine/sdl/sdl_screen.h"
#include "engine/sdl/sdl_system.h"

namespace ladle::app {
namespace {

constexpr engine::PixelSize kIconSize{128, 128};

void OpenLog(const std::filesystem::path& folder, bool debug) {
  if (debug) {
    base::SetLogLevel(base::LogLevel::Debug);
    base::SetConsoleLogLevel(base::LogLevel::Debug);
  }
  // The game is worth playing without its log.
  std::error_code ignored;
  // With an error code this call reports failure instead of throwing, so a folder that cannot be
  // made does not stop the game.
  std::filesystem::create_directories(folder, ignored);
  base::SetLogFile(folder / "little-ladle.log");
}

// The loop's window on the display.
class ScreenWindow final : public FrameWindow {
 public:
  explicit ScreenWindow(engine::SdlScreen& screen) : screen_(screen) {}

  // The window may have been resized, or moved to another display, since the last frame.
  bool PumpEvents() override {
    // Events go first, so that the size and density copied below are those the coming frame is
    // laid out with.
    const bool isOpen = engine::PumpEvents(screen_);
    const engine::PixelRect canvas = screen_.Canvas();
    engine::Device().screenPixels = {static_cast<float>(canvas.width), static_cast<float>(canvas.height)};
    engine::Device().dotsPerInch = screen_.DotsPerInch();
    return isOpen;
  }
  bool IsMinimised() const override { return screen_.IsMinimised(); }
  void WaitForEvent() override { engine::WaitForEvent(); }

  void Show(Application& application) override {
    application.Draw(screen_);
    screen_.Present();
  }

 private:
  engine::SdlScreen& screen_;
};

// The application is made first and so destroyed last, after the window adapter and the link
// subscription. The failure text is copied into the exception before the application that holds it
// goes.
Application::Wish PlayOnce(const Options& options, engine::SdlScreen& screen, engine::AudioDevice* audio) {
  Application application(options, audio);
  const base::Subscription links = engine::Events().urlRequested.Connect(engine::OpenInBrowser);
  engine::ConnectTextEntry(screen);
  if (const engine::Picture* icon = engine::FindPicture("icons/app"))
    screen.SetIcon(icon->Rasterise(kIconSize, 1));
  application.Launch();
  ScreenWindow window(screen);
  const Application::Wish wish = RunFrames(application, window);
  if (wish == Application::Wish::Fail) throw std::runtime_error(application.Failure());
  return wish;
}

}  // namespace

void PlayInWindow(Options options) {
  // A game that is given a folder keeps everything in it.
  const bool hasOwnFolder = !options.dataFolder.empty();
  // Whether a folder was named is noted before this line fills the field; the log and the cache
  // below still need to tell the two cases apart.
  if (!hasOwnFolder) options.dataFolder = DefaultDataFolder();
  OpenLog(hasOwnFolder ? options.dataFolder : DefaultLogFolder(), options.debug);
  options.cacheFolder = hasOwnFolder ? options.dataFolder + "/cache" : DefaultCacheFolder();

  // Screen and sound are made outside the loop, so they outlive each application that uses them
  // and the window stays open over a restart.
  engine::SdlScreen screen({.title = options.device.productName, .size = options.size});
  const auto audio = engine::OpenSdlAudio();
  engine::ReadSystemLocale(options.device);
  do {
    // Drawn anew for each run, so a restart does not repeat the last run's seed.
    options.seed = base::Random::FreshSeed();
  } while (PlayOnce(options, screen, audio.get()) == Application::Wish::Restart);
}

}  // namespace ladle::app
