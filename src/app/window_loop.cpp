#include "app/window_loop.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/application.h"
#include "app/folders.h"
#include "base/log.h"
#include "engine/gfx/picture_library.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_events.h"
#include "engine/sdl/sdl_screen.h"
#include "engine/sdl/sdl_system.h"

namespace ladle::app {
namespace {

using Seconds = std::chrono::duration<double>;
using SteadyClock = std::chrono::steady_clock;

// After a longer stall the game does not try to catch up in one step.
constexpr double kLongestFrame = 0.25;
// Sixty frames a second, with a little room so that a display of that rate can set the pace.
constexpr double kShortestFrame = 0.98 * engine::Runtime::kFrameSeconds;
constexpr engine::PixelSize kIconSize{128, 128};

void OpenLog(const std::filesystem::path& folder, bool debug) {
  if (debug) {
    base::SetLogLevel(base::LogLevel::Debug);
    base::SetConsoleLogLevel(base::LogLevel::Debug);
  }
  // The game is worth playing without its log.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  base::SetLogFile(folder / "little-ladle.log");
}

// A window that is merely behind another plays on. Minimised, the game stands still, and counts as away.
Application::Wish RunFrames(Application& application, engine::SdlScreen& screen) {
  auto frameStart = SteadyClock::now();
  while (application.GetWish() == Application::Wish::Run) {
    const auto lastStart = std::exchange(frameStart, SteadyClock::now());
    const double elapsed = Seconds(frameStart - lastStart).count();
    const bool open = engine::PumpEvents(screen);
    const bool minimised = screen.IsMinimised();
    const double played = minimised ? 0 : std::min(elapsed, kLongestFrame);
    engine::Time().Skip(elapsed - played);
    if (!open) return Application::Wish::Quit;

    application.SetPaused(minimised);
    if (minimised) {
      engine::WaitForEvent();
      continue;
    }
    application.Frame(played);
    application.Draw(screen);
    screen.Present();
    std::this_thread::sleep_until(frameStart + Seconds(kShortestFrame));
  }
  return application.GetWish();
}

Application::Wish PlayOnce(const Options& options, engine::SdlScreen& screen, engine::AudioDevice* audio) {
  Application application(options, audio);
  const base::Subscription links = engine::Events().urlRequested.Connect(engine::OpenInBrowser);
  engine::ConnectTextEntry(screen);
  if (const engine::Picture* icon = engine::FindPicture("icons/app"))
    screen.SetIcon(icon->Rasterise(kIconSize, 1));
  application.Launch();
  return RunFrames(application, screen);
}

}  // namespace

void PlayInWindow(Options options) {
  // A game that is given a folder keeps everything in it.
  const bool hasOwnFolder = !options.dataFolder.empty();
  if (!hasOwnFolder) options.dataFolder = DefaultDataFolder();
  OpenLog(hasOwnFolder ? options.dataFolder : DefaultLogFolder(), options.debug);

  engine::SdlScreen screen({.title = options.device.productName, .size = options.size});
  const auto audio = engine::OpenSdlAudio();
  engine::ReadSystemLocale(options.device);
  do {
    options.seed = base::Random::FreshSeed();
  } while (PlayOnce(options, screen, audio.get()) == Application::Wish::Restart);
}

}  // namespace ladle::app
