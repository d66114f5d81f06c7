/*
 * Builds the engine's global state, steps it frame by frame and takes it down, with one pointer
 * through which the free accessors reach the live instance. The constructor sets that pointer
 * before it makes a service, since Service<T>() answers through it, and the destructor clears it
 * last for the same reason. A frame moves time on first, then runs events, timers and routines in
 * a fixed order.
 */
#include "engine/runtime/runtime.h"

#include <cmath>
#include <stdexcept>

#include "engine/native/native_layer.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/scheduler.h"

namespace ladle::engine {
namespace {

Runtime* runningRuntime = nullptr;

Runtime& Running() {
  if (!runningRuntime) throw std::logic_error("the engine is not running");
  return *runningRuntime;
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& options)
    : ownPrefs_(options.prefs ? nullptr : std::make_unique<PrefStore>()),
      prefs_(options.prefs ? *options.prefs : *ownPrefs_),
      assets_(options.assetFolder),
      random_(options.seed) {
  // Thrown before the pointer changes, and no destructor follows, so the first runtime stays
  // registered.
  if (runningRuntime) throw std::logic_error("the engine is already running");
  runningRuntime = this;

  // Made first, so that they outlast every service that uses them.
  Service<FrameLoop>();
  Service<Scheduler>();
  Device() = options.device;
  if (options.now) Clock().Set(*options.now);
}

Runtime::~Runtime() {
  Shutdown();
  services_.Clear();
  prefs_.EndFrame();
  runningRuntime = nullptr;
}

void Runtime::Frame(double realSeconds) {
  const FrameLoop& loop = services_.Get<FrameLoop>();
  Scheduler& scheduler = services_.Get<Scheduler>();

  time_.Advance(realSeconds);
  loop.begin.Raise();
  services_.Get<NativeLayer>().Deliver();
  loop.input.Raise();
  loop.update.Raise();
  scheduler.FireTimers();
  scheduler.ResumeWaiting();
  loop.animate.Raise();
  loop.late.Raise();
  scheduler.ResumeAtEndOfFrame();
  loop.end.Raise();
  prefs_.EndFrame();
}

void Runtime::Run(double realSeconds) {
  // Rounded, so that a quotient just under 6 still gives 6 frames. Less than half a frame gives
  // none.
  for (long frames = std::lround(realSeconds / kFrameSeconds); frames > 0; --frames) Frame();
}

void Runtime::Shutdown() { services_.Get<FrameLoop>().shutdown.Raise(); }

AssetStore& Assets() { return Running().assets_; }
FrameTime& Time() { return Running().time_; }
PrefStore& Prefs() { return Running().prefs_; }
Services& RunningServices() { return Running().services_; }
base::Random& Rng() { return Running().random_; }

}  // namespace ladle::engine
