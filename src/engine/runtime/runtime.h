// One run of the engine, and the one owner of everything that is global to it. There is one at a time;
// Time(), Rng(), Prefs(), Assets() and Service<T>() all answer from it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/date_time.h"
#include "base/random.h"
#include "engine/runtime/app_events.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/device.h"
#include "engine/runtime/frame_time.h"
#include "engine/runtime/service.h"

namespace ladle::engine {

class PrefStore;

struct RuntimeOptions {
  std::string assetFolder;
  PrefStore* prefs = nullptr;  // must outlive the runtime; by default it has its own, in memory
  std::uint64_t seed = 1;
  std::optional<base::DateTime> now;  // by default the machine's clock
  DeviceInfo device;
};

class Runtime {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit Runtime(const RuntimeOptions& options = {});
  ~Runtime();

  void Frame(double realSeconds = kFrameSeconds);

  // As many frames of kFrameSeconds as fill that time.
  void Run(double realSeconds);

  // Destroys every node. The destructor does too, but what the nodes use must still stand by then.
  void Shutdown();

 private:
  friend AssetStore& Assets();
  friend FrameTime& Time();
  friend PrefStore& Prefs();
  friend Services& RunningServices();
  friend base::Random& Rng();

  std::unique_ptr<PrefStore> ownPrefs_;
  PrefStore& prefs_;
  AssetStore assets_;
  base::Random random_;
  FrameTime time_;
  Services services_;
};

// The random source of the game's rules. One seed plays one game, so nothing that only draws may use it.
base::Random& Rng();

}  // namespace ladle::engine
