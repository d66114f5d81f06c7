#include "app/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace ladle::app {
namespace {

using Seconds = std::chrono::duration<double>;
using SteadyClock = std::chrono::steady_clock;

// After a longer stall the game does not try to catch up in one step.
constexpr double kLongestFrame = 0.25;
// Sixty frames a second, with a little room so that a display of that rate can set the pace.
constexpr double kShortestFrame = 0.98 * engine::Runtime::kFrameSeconds;

}  // namespace

// A window that is merely behind another plays on. Minimised, the game stands still, and counts as away.
Application::Wish RunFrames(Application& application, FrameWindow& window) {
  auto frameStart = SteadyClock::now();
  while (application.GetWish() == Application::Wish::Run) {
    const auto lastStart = std::exchange(frameStart, SteadyClock::now());
    const double elapsed = Seconds(frameStart - lastStart).count();
    const bool open = window.PumpEvents();
    const bool minimised = window.IsMinimised();
    const double played = minimised ? 0 : std::min(elapsed, kLongestFrame);
    engine::Time().Skip(elapsed - played);
    if (!open) return Application::Wish::Quit;

    application.SetPaused(minimised);
    if (minimised) {
      window.WaitForEvent();
      continue;
    }
    application.Frame(played);
    window.Show(application);
    std::this_thread::sleep_until(frameStart + Seconds(kShortestFrame));
  }
  return application.GetWish();
}

}  // namespace ladle::app
