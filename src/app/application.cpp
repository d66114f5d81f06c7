/*
 * Holds one run of the game together: the stored values, the engine's runtime, the sound and the
 * painter, from construction to an orderly or abrupt end. Engine events that ask to quit, restart
 * or fail are only noted as a wish, and nothing here acts on it. Drawing goes through one painter,
 * made at the first frame. Losing focus or pausing tells the game first and then writes the stored
 * values out, so that what listeners store is included.
 */
#include "app/application.h"

#include <limits>

#include "app/folders.h"
#include "base/log.h"
#include "core/data/feature_state.h"
#include "engine/audio/audio.h"
#include "engine/draw/paint_scene.h"
#include "engine/gfx/picture.h"
#include "engine/input/input.h"
#include "engine/runtime/guard.h"
#include "engine/sdl/sdl_screen.h"

namespace ladle::app {
namespace {

// The result points to `prefs`, which must outlive whatever uses it. The data folder is set on the
// copied device, so the caller's options stay as they were.
engine::RuntimeOptions EngineOptions(const Options& options, engine::PrefStore& prefs) {
  engine::RuntimeOptions result{FindAssetFolder(), &prefs, options.seed, options.now, options.device};
  result.device.dataFolder = options.dataFolder;
  return result;
}

// A cache that cannot be opened only costs drawing every picture again.
std::optional<engine::RasterCache> OpenRasterCache(const std::string& folder) {
  if (folder.empty()) return std::nullopt;
  try {
    return std::optional<engine::RasterCache>(std::in_place, folder + "/pictures.cache",
                                              engine::Picture::Edition());
  } catch (const std::exception& error) {
    base::LogWarning("Cannot keep drawn pictures: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace

// The handlers capture `this`, so the object must stay where it was built. When several events
// come, the latest decides the wish.
Application::Application(const Options& options, engine::AudioDevice* audio)
    : prefs_(options.dataFolder),
      runtime_(EngineOptions(options, prefs_)),
      wiring_(options),
      rasterCache_(OpenRasterCache(options.cacheFolder)),
      quitRequests_(engine::Events().quitRequested.Connect([this] { wish_ = Wish::Quit; })),
      restartRequests_(engine::Events().restartRequested.Connect([this] { wish_ = Wish::Restart; })),
      failures_(engine::Events().failed.Connect([this](const std::string& why) {
        wish_ = Wish::Fail;
        failure_ = why;
      })) {
  engine::Service<engine::Audio>().Open(engine::Assets().PathOf("audio"), audio);
}

Application::~Application() {
  // After a crash there are no farewell events and no flush, only the shutdown.
  if (crashed_) {
    runtime_.Shutdown();
    return;
  }
  SetFocused(false);
  engine::Guarded([] { engine::Events().quitting.Raise(); });
  prefs_.Flush();
  // Read while the runtime is still up, since it is acted on only after the shutdown.
  const bool isSaveDeleted = core::Flags().isDeletePrefs;
  runtime_.Shutdown();
  // Single values are stored at any moment, up to the very last.
  if (isSaveDeleted) prefs_.DeleteAll();
}

// Tears nothing down itself; the flag makes the destructor take its short way out.
void Application::Crash() {
  prefs_.Abandon();
  crashed_ = true;
}

void Application::Draw(engine::SdlScreen& screen) { Paint(screen, engine::Painter::kFrameRasterBudget); }

void Application::DrawWhole(engine::SdlScreen& screen) {
  Paint(screen, std::numeric_limits<double>::infinity());
}

void Application::Paint(engine::SdlScreen& screen, double rasterBudget) {
  const engine::PixelRect canvas = screen.Canvas();
  const engine::PixelSize size{canvas.width, canvas.height};
  // The painter needs a screen and a canvas size, so it waits for the first frame. It is never
  // rebuilt here, so later calls should bring the same screen. Without a cache, nothing is
  // rasterised ahead.
  if (!painter_) {
    painter_.emplace(screen, engine::AtlasLimitsFor(size), engine::BackgroundRasterThreads(),
                     rasterCache_ ? &*rasterCache_ : nullptr);
    if (rasterCache_) rasterAhead_.emplace(*painter_, screen, engine::AtlasLimitsFor(size), *rasterCache_);
  }
  // Set on every call, because Draw and DrawWhole share the painter and an infinite budget would
  // otherwise stay in force.
  painter_->SetFrameRasterBudget(rasterBudget);
  screen.Draw(engine::PaintScene(*painter_, size));
  if (rasterAhead_) rasterAhead_->Step(size);
}

void Application::SetFocused(bool focused) {
  // A repeated call changes nothing and raises no event.
  if (std::exchange(focused_, focused) == focused) return;
  if (!focused) engine::Input().PointerCancel();
  engine::Guarded([focused] { engine::Events().focusChanged.Raise(focused); });
  if (!focused) prefs_.Flush();
}

void Application::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  // Focus goes before the pause is announced and comes back after its end is, so listeners never
  // hear of a pause while still focused.
  if (paused) SetFocused(false);
  engine::Guarded([paused] { engine::Events().pauseChanged.Raise(paused); });
  engine::Service<engine::Audio>().SetSuspended(paused);
  // Needed although SetFocused flushes too: that came before the pause listeners ran, or not at
  // all if focus was already lost.
  prefs_.Flush();
  if (!paused) SetFocused(true);
}

}  // namespace ladle::app
