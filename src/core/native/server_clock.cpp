/*
 * Runs a timer routine that asks for the server's time until one answer is valid, then watches for
 * midnight. Later times are the received time plus the uptime since. An answer also updates the
 * player record and announces the sync.
 */
#include "core/native/server_clock.h"

#include "base/log.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"
#include "engine/runtime/device.h"

namespace ladle::core {
namespace {

constexpr float kTickSeconds = 1;
constexpr float kRetrySeconds = 5;
// After this long a request counts as lost, and another may be sent.
constexpr double kSyncTimeoutSeconds = 12;

}  // namespace

void ServerClock::StartTimer() { host_.StartRoutine(RunTimer()); }

engine::Routine ServerClock::RunTimer() {
  while (true) {
    if (isSynced_) {
      CheckNewDay();
    } else {
      SyncTime();
      // Together with the tick below this makes 5 seconds between tries, and onTimer is raised at
      // that slower pace until the time is known.
      co_await engine::Seconds(kRetrySeconds - kTickSeconds);
    }
    onTimer.Raise();
    co_await engine::Seconds(kTickSeconds);
  }
}

void ServerClock::SyncTime() {
  if (!engine::Device().networkReachable) {
    base::LogInfo("没有网络!");
    return;
  }
  const double now = engine::Clock().Uptime();
  // With tries at 0, 5, 10 and 15 seconds and no answer, only those at 0 and 15 send a request.
  if (askedAt_ && now - *askedAt_ < kSyncTimeoutSeconds) return;
  // Marked before the call, so an answer that comes within it can clear the mark.
  askedAt_ = now;
  NativeBridge::Implementation().SyncTime();
}

void ServerClock::OnSyncTime(std::string_view text) {
  // Cleared for a failed answer too, so the next try need not wait out the timeout.
  askedAt_.reset();
  const auto time = base::DateTime::TryParseExact(text, kPattern);
  if (!time || *time == base::DateTime()) {
    base::LogWarning("The server's time did not come: {}", text);
    return;
  }
  isSynced_ = true;
  received_ = *time;
  receivedAt_ = engine::Clock().Uptime();
  base::LogInfo("timeTicks={}  timeNow={}", text, received_.ToString());
  nextDay_ = received_.Date().AddDays(1);
  DataMgr::beanPlayer().CheckNetTimeIsNewDay();
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::SyncTimeSucc);
}

base::DateTime ServerClock::Now() const {
  return isSynced_ && !isUseLocalTime ? NetTime() : engine::Clock().LocalNow();
}

base::DateTime ServerClock::NetTime() const {
  // Received at 23:59:58 with uptime 100, the time at uptime 103 is 00:00:01 of the next day.
  return received_.AddSeconds(engine::Clock().Uptime() - receivedAt_);
}

// The mark moves on even when the player record's own check has already seen the new day.
void ServerClock::CheckNewDay() {
  const base::DateTime now = NetTime();
  if (now < nextDay_) return;
  DataMgr::beanPlayer().CheckNetTimeIsNewDay();
  // Counted from the present date, so a gap of several days raises onNewDay once.
  nextDay_ = now.Date().AddDays(1);
  onNewDay.Raise();
}

}  // namespace ladle::core
