// Forwards each request, by method name, to the native layer's bridge class. That layer starts its ad,
// consent and attribution services by itself.
#pragma once

#include "core/native/native_bridge_base.h"
#include "core/native/native_names.h"
#include "engine/native/native_layer.h"
#include "engine/runtime/service.h"

namespace ladle::core {

// Turns requests into calls on the bridge class by method name, through the private Call. A
// returned value is the layer's immediate reply, while slower results arrive later as callbacks
// through NativeBridge::Receive. The object holds no state of its own, so no order of calls is
// kept here. Where the bridge class is absent, a request does nothing and its result is the zero
// value of its type.
class NativeBridgeAndroid final : public NativeBridgeBase {
 public:
  // The callback table routes the layer's own "InitAds" message back to this method, where it
  // ends.
  void InitAds(const std::string&) override {}
  bool IsRewardAdLoaded(const std::string& pageName) override {
    return Call<bool>("IsRewardAdLoaded", {pageName});
  }
  int ShowRewardAd(const std::string& pageName) override { return Call<int>("ShowRewardAd", {pageName}); }
  // Method names are looked up at run time, so the compiler cannot catch a wrong one. Some differ
  // from the C++ name, as this one does.
  void ShowInterstitialAd(const std::string& pageName) override { Call("ShowInterstitial", {pageName}); }

  void QueryHistoryInApp() override { Call("QueryHistoryInApp"); }
  void QueryInventoryInApp() override { Call("QueryInventoryInApp"); }
  void OnPay(const std::string& sku) override { Call("OnPay", {sku}); }
  void OnPayDelivered(const std::string& sku) override { Call("OnPayDelivered", {sku}); }

  std::int64_t GetTimeStamp() override { return Call<std::int64_t>("GetTimeStamp"); }
  void SyncTime() override { Call("SyncServerTime"); }

  std::string GetRemoteConfig(const std::string& key) override {
    return Call<std::string>("GetRemoteConfig", {key});
  }
  bool CallOnDebug() override { return Call<bool>("RequestConfig"); }
  bool CallOnUseSdk() override { return Call<bool>("RequestUseSdkConfig"); }
  bool CallOnShowLog() override { return Call<bool>("RequestLogConfig"); }
  bool IsEu() override { return Call<bool>("IsEu"); }
  void ShowUmp() override {}
  void InitAttribution() override {}

  void ShowExit() override { Call("ShowExit"); }
  void Vibrate() override { Call("StartVibrator"); }
  void ContactUs() override { Call("ContactUs", {ContactSubject()}); }
  void Comment() override { Call("Comment"); }

  bool IsLoadAsset() override { return Call<bool>("IsLoadAsset"); }
  void FetchRes() override { Call("FetchRes"); }
  void CancelFetchRes() override { Call("CancelFetchRes"); }
  void WaitForWifi() override { Call("WaitForWifi"); }

  void InitLogin() override { Call("InitLogin"); }
  void Login(int platform) override { Call("Login", {platform}); }
  bool IsLogin() override { return Call<bool>("IsLogin"); }
  std::string GetLoginUserID() override { return Call<std::string>("GetLoginUserID"); }
  void SaveData(const std::string& key, const engine::NativeValue& value) override {
    Call("SaveData", {key, value});
  }
  // The enum's number crosses the bridge, ByPlayer as 0 and AfterRestore as 1, so renumbering the
  // enum changes what the layer receives.
  void UploadSave(UploadType type) override { Call("UploadSave", {static_cast<int>(type)}); }
  void SelectData(SaveChoice choice) override { Call("SelectData", {static_cast<int>(choice)}); }
  void LoginOut() override { Call("LoginOut"); }

 private:
  // The rules also run with no native layer at all, which then says no to everything and never answers.
  template <class Result = void>
  static Result Call(std::string_view method, const engine::NativeArgs& args = {}) {
    auto& layer = engine::Service<engine::NativeLayer>();
    // Result() gives false, 0 or an empty string, and is also valid for void. IsRewardAdLoaded
    // then says false, so a player who needs ads to earn rewards gets a toast.
    return layer.HasClass(kBridgeClass) ? layer.Call<Result>(kBridgeClass, method, args) : Result();
  }
};

}  // namespace ladle::core
