// The game's one door to the platform's native layer: the clock, rewarded ads, the store, the account with
// its cloud copy, and the online pack. It also receives that layer's answers. For the main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/signal.h"
#include "core/analytics/analytics_codes.h"
#include "core/native/native_bridge_base.h"

namespace ladle::core {

class NativeBridge {
 public:
  // Start-up.

  // Replaces `NativeBridgeAndroid`, which is the default. Call it before anything else.
  static void Use(std::unique_ptr<NativeBridgeBase> implementation);
  static NativeBridgeBase& Implementation();
  static void CallOnUseSdk();
  // Reads the debug and log switches, then raises `onDebugSettings`.
  static void CallOnDebug();
  // Reads the remote configuration and starts the one-second timer. The data manager must exist.
  static void Start();

  static bool IsDebug();
  static bool IsUseLog();
  static base::Signal<>& onDebugSettings();
  // Without the SDK, ads and purchases succeed at once.
  static bool IsUseSdk();
  static void SetUseSdk(bool isUse);
  static bool IsUseLocationLoad();
  static void SetUseLocationLoad(bool isUse);
  static std::string GetVersion();
  static std::string GetRemoteConfig(const std::string& key);

  // The region.

  // Two lower-case letters.
  static const std::string& currentRegion();
  // Whether the HUD offers its free reward for an ad.
  static bool IsLimitRegion();
  static bool IsCn();
  static bool IsEu();
  static void ShowUmp();

  // The clock.

  // The time by which every rule goes: the server's once it is known, and until then the device's.
  static base::DateTime Now();
  static base::DateTime NetTime();
  // The server's next midnight.
  static base::DateTime NetTimeNextDay();
  static bool IsSyncTime();
  static bool IsUseLocalTime();
  static void SetUseLocalTime(bool isUse);
  static void SyncTime();
  // Takes the device's time as if the server had sent it.
  static void TestOnSyncTime();
  static std::int64_t GetTimeStamp();
  // Raised every second, or every fifth while the server's time is unknown.
  static base::Signal<>& onTimer();
  static base::Signal<>& onNewDay();

  // Ads.

  // Runs `reward` once if the ad is watched to its end, and never otherwise. That may be before this returns,
  // or long after its caller is gone: hold scene objects by handle.
  static void TryPlayRewardAd(AdsPage page, std::function<void()> reward);
  static bool IsRewardAdLoaded(const std::string& pageName);
  static void ShowRewardAd(std::function<void()> reward, const std::string& pageName);
  static void EventShowAdsButton(AdsPage page);
  static void ShowInterstitialAd(const std::string& pageName);

  // The store. Purchases start at `BillingManager`.

  static void QueryInventoryInApp();
  static void QueryHistoryInApp();
  // Raised with a text that lists the product ids, or with "fail".
  static base::Signal<const std::string&>& queryHistoryHandler();
  // Offers the first paid but undelivered product to the repair window, which calls this again as it hides.
  static void CheckPayRepair();
  // Queues a paid product for the repair window. The native layer's list of them ends here too.
  static void AddPayRepair(const std::string& sku);
  // Tells the native layer that a paid product is granted and saved, or is not sold here, so that it is not
  // offered again. Until then it is reported at every start.
  static void OnPayDelivered(const std::string& sku);

  // The account and its cloud copy.

  static void InitLogin();
  static void Login(int platform);
  static bool IsLogin();
  static std::string GetLoginUserID();
  // Hands the cloud payload to the native layer, unless a sign-in is under way.
  static void SaveData();
  // Saves the game, then has the native layer upload it.
  static void UploadSave(UploadType type);
  static void SelectData(SaveChoice choice);
  // Asks for the account to be deleted.
  static void LoginOut();
  // Raised when a sign-in, an upload or a cloud check is answered, so that waiting masks can go.
  static base::Signal<>& onAccountAnswer();
  // Raised when the account is gone, just before the save is wiped and the game quits.
  static base::Signal<>& onAccountDeleted();

  // The online pack. Its state is `PackMgr`'s.

  static bool IsLoadAsset();
  static void FetchRes();
  static void CancelFetchRes();
  static void WaitForWifi();

  // The device's own prompts.

  static void Vibrate();
  static void ShowExit();
  static void ContactUs();
  static void Comment();

  // Takes one answer of the native layer, such as "OnSyncTime". One that is unknown or malformed is logged
  // and skipped.
  static void Receive(std::string_view callback, const std::string& text);
};

}  // namespace ladle::core
