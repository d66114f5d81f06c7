// Stands in for the native layer: it logs each request and fakes the answer before it returns.
// It cannot carry a whole game, as it never opens the online pack.
#pragma once

#include "core/native/native_bridge_base.h"

namespace ladle::core {

class NativeBridgeStub : public NativeBridgeBase {
 public:
  void InitAds(const std::string& message) override;
  bool IsRewardAdLoaded(const std::string& pageName) override;
  int ShowRewardAd(const std::string& pageName) override;
  void ShowInterstitialAd(const std::string& pageName) override;

  void QueryHistoryInApp() override;
  void QueryInventoryInApp() override;
  void OnPay(const std::string& sku) override;
  void OnPayDelivered(const std::string& sku) override;

  std::int64_t GetTimeStamp() override;
  void SyncTime() override;

  std::string GetRemoteConfig(const std::string& key) override;
  bool CallOnDebug() override;
  bool CallOnUseSdk() override;
  bool CallOnShowLog() override;
  bool IsEu() override;
  void ShowUmp() override;
  void InitAttribution() override;

  void ShowExit() override;
  void Vibrate() override;
  void ContactUs() override;
  void Comment() override;

  bool IsLoadAsset() override;
  void FetchRes() override;
  void CancelFetchRes() override;
  void WaitForWifi() override;

  void InitLogin() override;
  void Login(int platform) override;
  bool IsLogin() override;
  std::string GetLoginUserID() override;
  void SaveData(const std::string& key, const engine::NativeValue& value) override;
  void UploadSave(UploadType type) override;
  void SelectData(SaveChoice choice) override;
  void LoginOut() override;
};

}  // namespace ladle::core
