/*
 * Forwards the game's platform calls to a replaceable implementation and keeps the run's shared
 * state in one `BridgeState` service. Clock calls go mostly to its `ServerClock` and rewarded ads
 * to its `RewardedAds`, while the store, account, pack and device prompts go to the
 * implementation. `Start` brings up the parts that need remote settings or a timer. A sign-in sets
 * a flag that holds back `SaveData`.
 */
#include "core/native/native_bridge.h"

#include <algorithm>
#include <utility>

#include <boost/algorithm/string/case_conv.hpp>

#include "base/format.h"
#include "base/log.h"
#include "core/cloud/cloud_payload.h"
#include "core/data/data_mgr.h"
#include "core/native/ai_help_mgr.h"
#include "core/native/bridge_state.h"
#include "core/native/native_bridge_android.h"
#include "engine/native/native_class.h"
#include "engine/runtime/app_events.h"
#include "engine/runtime/device.h"

namespace ladle::core {
namespace {

// Written in lower case to match `region`, which is lowered when the state is built; the
// comparison is exact.
constexpr std::string_view kLimitRegions[] = {"br", "ru", "ph", "id", "vn"};

BridgeState& Bridge() { return BridgeState::Get(); }

}  // namespace

BridgeState::BridgeState()
    : implementation(std::make_unique<NativeBridgeAndroid>()),
      region(boost::algorithm::to_lower_copy(engine::Device().region)) {
  // Runs in the body, when all members exist. `host` is declared last and so is destroyed first,
  // which ends the listening before the other members go.
  ListenToNativeLayer(host);
}

void NativeBridge::Use(std::unique_ptr<NativeBridgeBase> implementation) {
  // The assignment destroys the previous implementation, so a reference obtained earlier from
  // `Implementation()` is no longer valid.
  Bridge().implementation = std::move(implementation);
}

NativeBridgeBase& NativeBridge::Implementation() { return *Bridge().implementation; }

void NativeBridge::CallOnUseSdk() {
  // The answer is not applied: the switch is the game's own.
  Implementation().CallOnUseSdk();
  base::LogInfo("{}", base::Format("应用UseSdk设置 {0}", IsUseSdk()));
}

void NativeBridge::CallOnDebug() {
  Bridge().isDebug = Implementation().CallOnDebug();
  Bridge().isUseLog = Implementation().CallOnShowLog();
  // Raised after both switches are stored, so a handler that asks `IsDebug` or `IsUseLog` gets the
  // new values.
  onDebugSettings().Raise();
  base::LogInfo("{}", base::Format("应用debug设置 {0}", IsDebug()));
}

void NativeBridge::Start() {
  BridgeState& bridge = Bridge();
  Implementation().InitAttribution();
  // An implementation set through `Use` must be in place by now, as the thresholds come from its
  // remote configuration.
  bridge.lifetimeValue.SetThresholds(GetRemoteConfig(LifetimeValue::kRemoteConfigKey));
  bridge.clock.StartTimer();
  AIHelpMgr::Start();
  // Drops whatever `SetUseLocationLoad` set before `Start`; a caller that wants it on must set it
  // afterwards.
  bridge.isUseLocationLoad = false;
  bridge.host.Keep(engine::Events().focusChanged.Connect([](bool hasFocus) {
    if (!hasFocus) base::LogInfo("Application is paused");
  }));
}

bool NativeBridge::IsDebug() { return Bridge().isDebug; }
bool NativeBridge::IsUseLog() { return Bridge().isUseLog; }
base::Signal<>& NativeBridge::onDebugSettings() { return Bridge().onDebugSettings; }
bool NativeBridge::IsUseSdk() { return Bridge().isUseSdk; }
void NativeBridge::SetUseSdk(bool isUse) { Bridge().isUseSdk = isUse; }
bool NativeBridge::IsUseLocationLoad() { return Bridge().isUseLocationLoad; }
void NativeBridge::SetUseLocationLoad(bool isUse) { Bridge().isUseLocationLoad = isUse; }
// Comes from the engine's device data, not from the implementation.
std::string NativeBridge::GetVersion() { return engine::Device().version; }
std::string NativeBridge::GetRemoteConfig(const std::string& key) {
  return Implementation().GetRemoteConfig(key);
}

const std::string& NativeBridge::currentRegion() { return Bridge().region; }
bool NativeBridge::IsLimitRegion() { return std::ranges::count(kLimitRegions, currentRegion()) > 0; }
bool NativeBridge::IsCn() { return currentRegion() == "cn"; }
// Unlike the two region checks above, this asks the implementation and ignores `currentRegion`.
bool NativeBridge::IsEu() { return Implementation().IsEu(); }
void NativeBridge::ShowUmp() { Implementation().ShowUmp(); }

base::DateTime NativeBridge::Now() { return Bridge().clock.Now(); }
base::DateTime NativeBridge::NetTime() { return Bridge().clock.NetTime(); }
base::DateTime NativeBridge::NetTimeNextDay() { return Bridge().clock.NextDay(); }
bool NativeBridge::IsSyncTime() { return Bridge().clock.IsSynced(); }
bool NativeBridge::IsUseLocalTime() { return Bridge().clock.isUseLocalTime; }
void NativeBridge::SetUseLocalTime(bool isUse) { Bridge().clock.isUseLocalTime = isUse; }
void NativeBridge::SyncTime() { Bridge().clock.SyncTime(); }
// Also asks the implementation, so `SetUseLocalTime` and the synced clock have no direct say in it
// here.
std::int64_t NativeBridge::GetTimeStamp() { return Implementation().GetTimeStamp(); }
base::Signal<>& NativeBridge::onTimer() { return Bridge().clock.onTimer; }
base::Signal<>& NativeBridge::onNewDay() { return Bridge().clock.onNewDay; }

void NativeBridge::TestOnSyncTime() {
  // The device's time is formatted with the clock's own pattern, so that it enters by `OnSyncTime`
  // as text, as a server answer would.
  Bridge().clock.OnSyncTime(engine::Clock().LocalNow().ToString(ServerClock::kPattern));
}

void NativeBridge::TryPlayRewardAd(AdsPage page, std::function<void()> reward) {
  // `reward` is moved on, so its captures live with the ads object and not with the caller.
  Bridge().ads.TryPlay(page, std::move(reward));
}

void NativeBridge::ShowRewardAd(std::function<void()> reward, const std::string& pageName) {
  Bridge().ads.Show(std::move(reward), pageName);
}

bool NativeBridge::IsRewardAdLoaded(const std::string& pageName) { return Bridge().ads.IsLoaded(pageName); }
void NativeBridge::EventShowAdsButton(AdsPage page) { Bridge().ads.ReportOffer(page); }

void NativeBridge::ShowInterstitialAd(const std::string& pageName) {
  Implementation().ShowInterstitialAd(pageName);
}

void NativeBridge::QueryInventoryInApp() { Implementation().QueryInventoryInApp(); }
void NativeBridge::QueryHistoryInApp() { Implementation().QueryHistoryInApp(); }
void NativeBridge::OnPayDelivered(const std::string& sku) {
  // What is granted is kept whatever the layer says; at worst the product is offered once more.
  try {
    // A `NativeError` stops here, so the caller's delivery can carry on. The plain forwarding
    // calls in this code have no such guard and let it through.
    Implementation().OnPayDelivered(sku);
  } catch (const engine::NativeError& error) {
    base::LogWarning("The store did not hear that {} is delivered: {}", sku, error.what());
  }
}
base::Signal<const std::string&>& NativeBridge::queryHistoryHandler() { return Bridge().queryHistoryHandler; }

void NativeBridge::InitLogin() { Implementation().InitLogin(); }
bool NativeBridge::IsLogin() { return Implementation().IsLogin(); }
std::string NativeBridge::GetLoginUserID() { return Implementation().GetLoginUserID(); }
void NativeBridge::SelectData(SaveChoice choice) { Implementation().SelectData(choice); }
void NativeBridge::LoginOut() { Implementation().LoginOut(); }
base::Signal<>& NativeBridge::onAccountAnswer() { return Bridge().onAccountAnswer; }
base::Signal<>& NativeBridge::onAccountDeleted() { return Bridge().onAccountDeleted; }

void NativeBridge::Login(int platform) {
  // Set before the call, so that a `SaveData` made during the sign-in is already held back, and an
  // answer that arrives within the call is not overwritten afterwards.
  Bridge().isLogging = true;
  Implementation().Login(platform);
}

void NativeBridge::SaveData() {
  // Returns before `InitSave` is called, so no payload is even built during a sign-in. Nothing is
  // queued; a later call has to hand the data over.
  if (Bridge().isLogging) return;
  for (const auto& [key, value] : InitSave()) Implementation().SaveData(key, value);
}

void NativeBridge::UploadSave(UploadType type) {
  // Saving first lets the upload start from the current records. The sign-in flag is not checked
  // here, unlike in `SaveData`.
  DataMgr::SaveGame();
  Implementation().UploadSave(type);
}

bool NativeBridge::IsLoadAsset() { return Implementation().IsLoadAsset(); }
void NativeBridge::FetchRes() { Implementation().FetchRes(); }
void NativeBridge::CancelFetchRes() { Implementation().CancelFetchRes(); }
void NativeBridge::WaitForWifi() { Implementation().WaitForWifi(); }

void NativeBridge::Vibrate() { Implementation().Vibrate(); }
void NativeBridge::ShowExit() { Implementation().ShowExit(); }
void NativeBridge::ContactUs() { Implementation().ContactUs(); }
void NativeBridge::Comment() { Implementation().Comment(); }

}  // namespace ladle::core
