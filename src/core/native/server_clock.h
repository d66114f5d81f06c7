// The server's time: asked for until it is known, then carried on by the machine's uptime, so that setting
// the device's clock wins the player nothing.
#pragma once

#include <optional>
#include <string_view>

#include "base/date_time.h"
#include "base/signal.h"
#include "engine/runtime/host.h"

namespace ladle::core {

class ServerClock {
 public:
  static constexpr char kPattern[] = "yyyyMMddHHmmss";

  void StartTimer();
  void SyncTime();
  // Any text that is not a time means that the request failed.
  void OnSyncTime(std::string_view text);

  bool IsSynced() const { return isSynced_; }
  base::DateTime Now() const;
  base::DateTime NetTime() const;
  base::DateTime NextDay() const { return nextDay_; }

  bool isUseLocalTime = false;
  base::Signal<> onTimer;
  base::Signal<> onNewDay;

 private:
  engine::Routine RunTimer();
  void CheckNewDay();

  bool isSynced_ = false;
  std::optional<double> askedAt_;
  base::DateTime received_;
  double receivedAt_ = 0;
  base::DateTime nextDay_;
  engine::Host host_;
};

}  // namespace ladle::core
