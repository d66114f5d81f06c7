// One run of the game, from launch to quit. The window's loop and the playtest tool both drive it.
#pragma once

#include <optional>
#include <string>

#include "app/options.h"
#include "app/wiring.h"
#include "base/signal.h"
#include "engine/draw/raster_ahead.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/raster_cache.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/runtime.h"

namespace ladle::engine {
class AudioDevice;
class SdlScreen;
}  // namespace ladle::engine

namespace ladle::app {

class Application {
 public:
  // What the game has asked of whoever drives it.
  enum class Wish { Run, Quit, Restart, Fail };

  // Throws, with a line fit for the player, when the assets or the data folder cannot be used.
  explicit Application(const Options& options, engine::AudioDevice* audio = nullptr);
  // Quits as a phone does: the focus goes first.
  ~Application();

  void Launch() { wiring_.Launch(); }
  desktop::DesktopLayer* NativeLayer() { return wiring_.NativeLayer(); }
  void Frame(double realSeconds) { runtime_.Frame(realSeconds); }
  // Always on the same screen, which must outlive the application. What would take the frame long to
  // rasterise shows in a later one.
  void Draw(engine::SdlScreen& screen);
  // The same, with all that shows rasterised.
  void DrawWhole(engine::SdlScreen& screen);

  void SetFocused(bool focused);
  // Out of sight, like an app that a phone has put in the background.
  void SetPaused(bool paused);

  // Ends the run as a crash would, once this object is destroyed: what earlier frames stored stays, the
  // current frame's changes are lost, and nothing more is saved on the way out.
  void Crash();

  Wish GetWish() const { return wish_; }
  // Why the game wishes to fail.
  const std::string& Failure() const { return failure_; }

 private:
  void Paint(engine::SdlScreen& screen, double rasterBudget);

  engine::PrefStore prefs_;
  engine::Runtime runtime_;
  Wiring wiring_;
  std::optional<engine::RasterCache> rasterCache_;
  std::optional<engine::Painter> painter_;
  std::optional<engine::RasterAhead> rasterAhead_;
  base::Subscription quitRequests_;
  base::Subscription restartRequests_;
  base::Subscription failures_;
  Wish wish_ = Wish::Run;
  std::string failure_;
  bool focused_ = true;
  bool paused_ = false;
  bool crashed_ = false;
};

}  // namespace ladle::app
