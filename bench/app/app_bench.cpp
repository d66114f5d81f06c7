// Parts of the game's run, each timed or weighed on its own, for bench/speed.py. Every figure goes to
// standard output as one "name value" line.
//   app_bench empty                   an empty window, drawn every frame until standard input closes
//   app_bench first-frame DIR         the game's first frame in a window, on that data folder
//   app_bench frames DIR              the largest restaurant filled, undrawn and drawn, then every window
//                                     opened over it
//   app_bench windows DIR [NAME...]   the same restaurant drawn for a shorter while, then the windows named
//                                     (every one if none) opened over it, for quick loops and profiling
//   app_bench soak DIR HOURS          the same restaurant for hours of game time, with the memory each hour
//   app_bench drawn DIR [FRAMES]      the same restaurant drawn by SDL as fast as it goes, in a window if
//                                     there is a display
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <fmt/core.h>
#include <time.h>

#include "app/application.h"
#include "engine/draw/paint_scene.h"
#include "engine/draw/raster_ahead.h"
#include "engine/gfx/damage.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/picture.h"
#include "engine/gfx/raster_cache.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_screen.h"
#include "engine/sdl/sdl_support.h"
#include "engine/sdl/sdl_system.h"
#include "playtest/commands.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "shell/windows/window_registry.h"
#include "support/fake_textures.h"

namespace ladle::bench {
namespace {

using Clock = std::chrono::steady_clock;

// A window of a phone's proportions that fits a small laptop's screen. Its canvas fills it.
constexpr engine::PixelSize kWindow{405, 720};
constexpr char kLargestRestaurant[] = "11-7";
constexpr int kFramesMeasured = 3600;
constexpr double kSecondsAfterOpening = 1;
// What closing a window brings on, such as the way home from a track, is drawn before the next one opens.
constexpr double kSecondsAfterClosing = 1;
// A window opens within one frame of our own work.
constexpr double kOpeningBudgetMs = 1000 * engine::Runtime::kFrameSeconds;
constexpr int kFramesPerDrawnFrame = 60;
constexpr int kFramesDrawnAsFastAsTheyGo = 600;
constexpr double kSecondsPerHour = 3600;

// Wall-clock nanoseconds, which the caller compares with the moment that it started this program.
void PrintMoment(const char* name) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  fmt::print("{} {}\n", name, now.tv_sec * 1'000'000'000LL + now.tv_nsec);
  std::fflush(stdout);
}

// The processor time of every thread of ours, the painter's too, which other work on the machine does not
// lengthen.
double ProcessCpuMs() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return 0;
}

// Cleared and shown sixty times a second by SDL alone, with nothing kept between frames, so that what a
// window costs can be told from what the game costs.
void EmptyWindow() {
  const engine::SdlSubsystem video(SDL_INIT_VIDEO, "cannot reach the display");
  const engine::SdlPointer<SDL_Window> window(
      SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindow.width, kWindow.height,
                       0),
      SDL_DestroyWindow);
  if (!window) engine::ThrowSdlError("cannot open a window");
  const engine::SdlPointer<SDL_Renderer> renderer(
      SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer);
  if (!renderer) engine::ThrowSdlError("cannot draw in the window");
  const auto show = [&] {
    SDL_RenderClear(renderer.get());
    SDL_RenderPresent(renderer.get());
  };
  show();
  PrintMoment("first_frame_at_ns");
  std::atomic<bool> closed = false;
  std::thread waiter([&] {
    std::string ignored;
    std::getline(std::cin, ignored);
    closed = true;
  });
  const auto period = std::chrono::duration<double>(engine::Runtime::kFrameSeconds);
  for (auto frameStart = Clock::now(); !closed; frameStart = Clock::now()) {
    show();
    std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(period));
  }
  waiter.join();
}

// As the game's own window loop begins.
void FirstFrame(const std::string& folder) {
  app::Options options{.dataFolder = folder, .cacheFolder = folder + "/cache", .size = kWindow};
  engine::SdlScreen screen({.title = options.device.productName, .size = options.size});
  const auto audio = engine::OpenSdlAudio();
  engine::ReadSystemLocale(options.device);
  app::Application application(options, audio.get());
  application.Launch();
  application.Frame(engine::Runtime::kFrameSeconds);
  application.DrawWhole(screen);
  screen.Present();
  PrintMoment("first_frame_at_ns");
}

// A session at the largest restaurant, filled, with a painter that rasterises on threads of its own and
// keeps what it drew in the folder's cache, as the game does, and keeps its pictures in `store`, or on no
// graphics card at all.
class FilledSession {
 public:
  explicit FilledSession(const std::string& folder, engine::TextureStore* store = nullptr)
      : session_(app::Options{.dataFolder = folder, .size = kWindow, .now = base::DateTime(2027, 1, 4, 12)}),
        cache_(folder + "/cache/pictures.cache", engine::Picture::Edition()),
        painter_(store ? *store : textures_, engine::AtlasLimitsFor(kWindow),
                 engine::BackgroundRasterThreads(), &cache_),
        ahead_(painter_, store ? *store : textures_, engine::AtlasLimitsFor(kWindow), cache_) {
    Run(fmt::format("goto {}\nfill\nwait 60\n", kLargestRestaurant));
  }

  void Run(const std::string& script) {
    for (const playtest::Step& step : playtest::ParseScript(script, commands_))
      step.command->run(session_, step.arguments);
  }

  // Our own work in a frame, in milliseconds: the game's step and the draw list that it leads to.
  double TimedFrame(bool drawn = true) {
    const auto start = Clock::now();
    session_.Frame();
    if (drawn) {
      engine::PaintScene(painter_, kWindow);
      ahead_.Step(kWindow);
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }

  const engine::DrawList& Frame() const { return painter_.Frame(); }

  // Whether the last frame drawn showed everything, with nothing left out until it is rasterised.
  bool IsWhole() const { return painter_.GraphicsLeftOut() == 0; }
  void WaitForRasterising() { painter_.WaitForRasterising(); }
  // Rasterises the hidden windows ahead, as the game does in its first seconds, with no frame between.
  void RasteriseAhead() {
    while (!ahead_.IsDone()) {
      ahead_.Step(kWindow);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  void Quit() { session_.Quit(); }

 private:
  const playtest::Commands commands_ = playtest::AllCommands();
  playtest::Session session_;
  test::FakeTextures textures_;
  engine::RasterCache cache_;
  engine::Painter painter_;
  engine::RasterAhead ahead_;
};

void PrintSpread(const std::string& name, std::vector<double> times) {
  std::ranges::sort(times);
  const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
  fmt::print("{}_mean_ms {:.3f}\n{}_p99_ms {:.3f}\n{}_max_ms {:.3f}\n", name, mean, name,
             times[times.size() * 99 / 100], name, times.back());
}

// Closes what the last one opened. Some windows, such as the one that waits for an answer, have no way out
// of their own, and only go when what they wait for comes.
void CloseWindows(FilledSession& game) {
  try {
    game.Run("enter\n");
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
}

// What opening a window costs: the processor time of all our threads from the request to the first frame that
// shows it whole, less what the restaurant under it costs in as many frames; and the longest frame on the
// game's own thread in the second after the request.
struct Opening {
  double workMs = 0;
  int frames = 0;
  double longestFrameMs = 0;
};

Opening OpenWindow(FilledSession& game, const shell::RegisteredWindow& window, double floorCpuMs) {
  Opening opening;
  const double cpuStart = ProcessCpuMs();
  const auto start = Clock::now();
  if (!window.openSample()) return {};
  opening.longestFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  bool shown = false;
  for (int frame = 0; frame < std::lround(kSecondsAfterOpening / engine::Runtime::kFrameSeconds); ++frame) {
    opening.longestFrameMs = std::max(opening.longestFrameMs, game.TimedFrame());
    if (shown) continue;
    ++opening.frames;
    game.WaitForRasterising();
    shown = game.IsWhole();
    if (shown) opening.workMs = ProcessCpuMs() - cpuStart - opening.frames * floorCpuMs;
  }
  return opening;
}

// Opens each window in `names`, or every window if it is empty, and prints what each cost.
void OpenWindows(FilledSession& game, double floorCpuMs, const std::vector<std::string>& names) {
  double worst = 0;
  std::string worstWindow;
  std::vector<double> work;
  double longestFrame = 0;
  for (const shell::RegisteredWindow& window : shell::RegisteredWindows()) {
    if (!names.empty() && std::ranges::find(names, window.name) == names.end()) continue;
    const Opening opening = OpenWindow(game, window, floorCpuMs);
    if (opening.frames == 0) continue;
    work.push_back(opening.workMs);
    longestFrame = std::max(longestFrame, opening.longestFrameMs);
    fmt::print("window_{}_ms {:.3f}\nwindow_{}_frames {}\n", window.name, opening.workMs, window.name,
               opening.frames);
    if (opening.workMs > worst) std::tie(worst, worstWindow) = std::pair(opening.workMs, window.name);
    CloseWindows(game);
    for (int frame = 0; frame < std::lround(kSecondsAfterClosing / engine::Runtime::kFrameSeconds); ++frame)
      game.TimedFrame();
  }
  if (work.empty()) throw std::runtime_error("no such window opened");
  PrintSpread("window_opening", work);
  fmt::print("window_opening_longest_frame_ms {:.3f}\n", longestFrame);
  fmt::print("windows_opened {}\nwindows_over_budget {}\nslowest_window {}\n", work.size(),
             std::ranges::count_if(work, [](double time) { return time > kOpeningBudgetMs; }), worstWindow);
}

// The processor time of one frame of the restaurant, in milliseconds, over `frames` frames.
double FloorCpuMs(FilledSession& game, int frames, std::vector<double>* times = nullptr) {
  const double cpuStart = ProcessCpuMs();
  for (int frame = 0; frame < frames; ++frame) {
    const double time = game.TimedFrame();
    if (times) times->push_back(time);
  }
  return (ProcessCpuMs() - cpuStart) / frames;
}

void Frames(const std::string& folder) {
  FilledSession game(folder);
  const double undrawnStart = ProcessCpuMs();
  for (int frame = 0; frame < kFramesMeasured; ++frame) game.TimedFrame(false);
  fmt::print("undrawn_times_real_time {:.0f}\n",
             1000 * kFramesMeasured * engine::Runtime::kFrameSeconds / (ProcessCpuMs() - undrawnStart));

  // The first minute draws nearly every picture for the first time.
  std::vector<double> times;
  FloorCpuMs(game, kFramesMeasured, &times);
  PrintSpread("first_minute_frame", times);
  times.clear();
  const double floorCpuMs = FloorCpuMs(game, kFramesMeasured, &times);
  PrintSpread("filled_frame", times);
  OpenWindows(game, floorCpuMs, {});
  game.Quit();
}

void Windows(const std::string& folder, const std::vector<std::string>& names) {
  constexpr int kFramesDrawnFirst = 600;
  FilledSession game(folder);
  FloorCpuMs(game, kFramesDrawnFirst);
  OpenWindows(game, FloorCpuMs(game, kFramesDrawnFirst), names);
  game.Quit();
}

void Soak(const std::string& folder, double hours) {
  FilledSession game(folder);
  const long frames = std::lround(kSecondsPerHour / engine::Runtime::kFrameSeconds);
  fmt::print("rss_kb_at_hour_0 {}\n", ResidentKilobytes());
  for (int hour = 1; hour <= hours; ++hour) {
    for (long frame = 0; frame < frames; ++frame) game.TimedFrame(frame % kFramesPerDrawnFrame == 0);
    // Whatever has come up in the hour is closed, as a player would.
    CloseWindows(game);
    fmt::print("rss_kb_at_hour_{} {}\n", hour, ResidentKilobytes());
    std::fflush(stdout);
  }
  game.Quit();
}

// Frame after frame with no pause between: the processor time of each, our own part of it before the
// draw list is handed over, and the share of the canvas drawn again; then what leaving out the hidden
// triangles and telling the changes apart cost a frame, timed again over the same draw lists, the least of a
// few times. The frames are the same from
// one run to the next, so that a tool that counts instructions gives a figure that the machine's load does
// not move.
void Drawn(const std::string& folder, int frames) {
  engine::SdlScreen screen({.size = kWindow, .offscreen = !SDL_getenv("DISPLAY")});
  FilledSession game(folder, &screen);
  const auto draw = [&] {
    const double ownMs = game.TimedFrame();
    screen.Draw(game.Frame());
    screen.Present();
    return ownMs;
  };
  for (int frame = 0; frame < kFramesPerDrawnFrame; ++frame) draw();
  game.RasteriseAhead();
  game.WaitForRasterising();
  double ownMs = 0, redrawn = 0, rectangles = 0, triangles = 0;
  std::vector<engine::DrawList> lists;
  const double cpuStart = ProcessCpuMs();
  for (int frame = 0; frame < frames; ++frame) {
    ownMs += draw();
    lists.push_back(game.Frame());
    for (const engine::PixelRect& rect : screen.Redrawn())
      redrawn += static_cast<double>(rect.width) * rect.height / (kWindow.width * kWindow.height);
    rectangles += static_cast<double>(screen.Redrawn().size());
    triangles += static_cast<double>(game.Frame().Vertices().size() / 3);
  }
  const double cpuMs = ProcessCpuMs() - cpuStart;
  constexpr int kReplays = 5;
  double trackerMs = INFINITY, hiddenMs = INFINITY;
  for (int replay = 0; replay < kReplays; ++replay) {
    engine::DamageTracker tracker;
    const auto start = Clock::now();
    for (const engine::DrawList& list : lists) tracker.Compare(list, kWindow);
    trackerMs = std::min(trackerMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    double ms = 0;
    for (engine::DrawList list : lists) {
      const auto begun = Clock::now();
      list.DropHidden(kWindow);
      ms += std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
    }
    hiddenMs = std::min(hiddenMs, ms);
  }
  fmt::print("drawn_frame_cpu_ms {:.3f}\ndrawn_frame_own_ms {:.3f}\ndrawn_tracker_ms {:.3f}\n",
             cpuMs / frames, ownMs / frames, trackerMs / frames);
  fmt::print("drawn_hidden_ms {:.3f}\n", hiddenMs / frames);
  fmt::print("drawn_redrawn_share {:.3f}\ndrawn_rectangles {:.1f}\ndrawn_triangles {:.0f}\n",
             redrawn / frames, rectangles / frames, triangles / frames);
  game.Quit();
}

int Main(const std::vector<std::string>& arguments) {
  const auto argument = [&](std::size_t index) { return index < arguments.size() ? arguments[index] : ""; };
  if (argument(0) == "empty")
    EmptyWindow();
  else if (argument(0) == "first-frame")
    FirstFrame(argument(1));
  else if (argument(0) == "frames")
    Frames(argument(1));
  else if (argument(0) == "windows")
    Windows(argument(1), {arguments.begin() + std::min<std::size_t>(2, arguments.size()), arguments.end()});
  else if (argument(0) == "drawn")
    Drawn(argument(1), arguments.size() > 2 ? std::stoi(argument(2)) : kFramesDrawnAsFastAsTheyGo);
  else if (argument(0) == "soak")
    Soak(argument(1), std::stod(argument(2)));
  else {
    fmt::print(stderr,
               "usage: app_bench empty | first-frame DIR | frames DIR | windows DIR [NAME...] | "
               "drawn DIR [FRAMES] | soak DIR HOURS\n");
    return 2;
  }
  return 0;
}

}  // namespace
}  // namespace ladle::bench

int main(int argc, char** argv) {
  try {
    return ladle::bench::Main({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "app_bench: {}\n", error.what());
    return 1;
  }
}
