// What `NativeBridge` remembers for the run. For this folder only.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "base/signal.h"
#include "core/analytics/lifetime_value.h"
#include "core/native/native_bridge_base.h"
#include "core/native/rewarded_ads.h"
#include "core/native/server_clock.h"
#include "engine/runtime/host.h"
#include "engine/runtime/service.h"

namespace ladle::core {

struct BridgeState {
  BridgeState();

  static BridgeState& Get() { return engine::Service<BridgeState>(); }

  std::unique_ptr<NativeBridgeBase> implementation;
  bool isDebug = false;
  bool isUseLog = false;
  bool isUseSdk = true;
  bool isUseLocationLoad = false;
  // While a sign-in is under way no payload is handed over, as a cloud copy may be about to be offered.
  bool isLogging = false;
  std::string region;
  // Products that were paid for but never delivered.
  std::deque<std::string> repairSkus;
  bool isRepairShown = false;
  engine::Timer repairTimer;

  ServerClock clock;
  RewardedAds ads;
  LifetimeValue lifetimeValue;

  base::Signal<> onDebugSettings;
  base::Signal<> onAccountAnswer;
  base::Signal<> onAccountDeleted;
  base::Signal<const std::string&> queryHistoryHandler;

  engine::Host host;
};

// Has every answer of the native layer passed to `NativeBridge::Receive`, for as long as `host` lives.
void ListenToNativeLayer(engine::Host& host);

}  // namespace ladle::core
