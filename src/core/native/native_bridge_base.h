// Everything that the game can ask of the platform's native layer. A request that takes time is answered
// through one of `NativeBridge`'s callbacks, which is named beside it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/native/native_value.h"

namespace ladle::core {

enum class UploadType { ByPlayer = 0, AfterRestore = 1 };
enum class SaveChoice { Local = 0, Cloud = 1 };

class NativeBridgeBase {
 public:
  virtual ~NativeBridgeBase() = default;

  // Ads.
  virtual void InitAds(const std::string& message) = 0;
  virtual bool IsRewardAdLoaded(const std::string& pageName) = 0;
  virtual int ShowRewardAd(const std::string& pageName) = 0;  // OnAds..., OnRewardGet
  virtual void ShowInterstitialAd(const std::string& pageName) = 0;

  // The store.
  virtual void QueryHistoryInApp() = 0;            // OnPurchaseHistoryResponse
  virtual void QueryInventoryInApp() = 0;          // OnPurchasePrice
  virtual void OnPay(const std::string& sku) = 0;  // PaySuccessCallBack or PayFailCallBack
  // The game has stored what it granted for a paid product, so the native layer can forget it.
  virtual void OnPayDelivered(const std::string& sku) = 0;

  // The time.
  virtual std::int64_t GetTimeStamp() = 0;  // in milliseconds since 1970, UTC
  virtual void SyncTime() = 0;              // OnSyncTime

  // Switches and consent.
  virtual std::string GetRemoteConfig(const std::string& key) = 0;
  virtual bool CallOnDebug() = 0;
  virtual bool CallOnUseSdk() = 0;
  virtual bool CallOnShowLog() = 0;
  virtual bool IsEu() = 0;
  virtual void ShowUmp() = 0;
  virtual void InitAttribution() = 0;

  // The device's own prompts.
  virtual void ShowExit() = 0;
  virtual void Vibrate() = 0;
  virtual void ContactUs() = 0;
  virtual void Comment() = 0;

  // The online pack.
  virtual bool IsLoadAsset() = 0;
  virtual void FetchRes() = 0;  // OnResState, OnDownloading, OnResPath
  virtual void CancelFetchRes() = 0;
  virtual void WaitForWifi() = 0;

  // The account and its cloud copy.
  virtual void InitLogin() = 0;
  virtual void Login(int platform) = 0;  // OnLoginCallBack, OnSyncCallback
  virtual bool IsLogin() = 0;
  virtual std::string GetLoginUserID() = 0;
  virtual void SaveData(const std::string& key, const engine::NativeValue& value) = 0;
  virtual void UploadSave(UploadType type) = 0;  // OnSaveCallBack
  virtual void SelectData(SaveChoice choice) = 0;
  // Deletes the account.
  virtual void LoginOut() = 0;  // OnLoginOut

 protected:
  // The game's name and version.
  static std::string ContactSubject();
};

}  // namespace ladle::core
