/*
 * Answers requests inside the process: a method logs its call and, where an answer is faked,
 * passes it to NativeBridge::Receive, the same entry that the real layer's callbacks use. The
 * handlers therefore run before the request returns, so a caller must have stored whatever they
 * need beforehand. Several requests only log, and their callbacks never come.
 */
#include "core/native/native_bridge_stub.h"

#include "base/log.h"
#include "base/text.h"
#include "core/native/native_bridge.h"
#include "engine/runtime/device.h"

namespace ladle::core {
namespace {

// The lifetime-value thresholds of the regions where ads pay well, and of those where they pay little.
constexpr char kRichRegions[] = "us tw se nz no nl kr jp it il gb fr es dk de ch ca be au at";
// A fragment of a JSON object without its braces, because ThresholdRows puts the region in front
// of it.
constexpr char kRichThresholds[] =
    R"("ad":[1.0343,0.6761,0.4497,0.3232,0.2148,0.138,0.0883,0.0504,0.019],)"
    R"("adiap":[1.1062,0.7162,0.4711,0.332,0.219,0.1434,0.0906,0.0516,0.0203])";
constexpr char kOtherRegions[] = "vn ua tr th ru ro pt pl ph my mx id cz cl br ar";
constexpr char kOtherThresholds[] = R"("ad":[0.0306,0.0177,0.0105,0.0067,0.0042,0.0026,0.001,0,0],)"
                                    R"("adiap":[0.0307,0.0178,0.0105,0.0067,0.0042,0.0026,0.001,0,0])";

// Gives every region its own object with the same thresholds. For "us tw" it returns
// {"reg":"us",...},{"reg":"tw",...}: the comma comes first on all rows but the first, and the
// doubled braces in the format are literal ones.
std::string ThresholdRows(std::string_view regions, std::string_view thresholds) {
  std::string rows;
  for (const std::string& region : base::Split(regions, ' ')) {
    rows += fmt::format(R"({}{{"reg":"{}",{}}})", rows.empty() ? "" : ",", region, thresholds);
  }
  return rows;
}

bool LogAndAgree(std::string_view method) {
  base::LogInfo("Editor {}", method);
  return true;
}

}  // namespace

void NativeBridgeStub::InitAds(const std::string& message) { base::LogInfo("Editor InitAds={}", message); }

bool NativeBridgeStub::IsRewardAdLoaded(const std::string& pageName) {
  return LogAndAgree("IsRewardAdLoaded=" + pageName);
}

int NativeBridgeStub::ShowRewardAd(const std::string&) {
  base::LogInfo("Editor ShowRewardAd");
  // Runs RewardedAds::OnRewardGet at once, so the reward is granted before this method returns. No
  // show, click or complete stage is reported on the way.
  NativeBridge::Receive("OnRewardGet", "success");
  return 0;
}

void NativeBridgeStub::ShowInterstitialAd(const std::string& pageName) {
  base::LogInfo("Editor ShowInterstitialAd={}", pageName);
}

void NativeBridgeStub::QueryHistoryInApp() {
  // The value of "skus" is a string that looks like a list, not a JSON array.
  // OnPurchaseHistoryResponse accepts only a string there.
  NativeBridge::Receive("OnPurchaseHistoryResponse", R"({"skus":"[bq_orvi012306001.normalpack.199]"})");
  base::LogInfo("Editor QueryHistoryInApp");
}

// No OnPurchasePrice follows, so no local price is set from here.
void NativeBridgeStub::QueryInventoryInApp() { base::LogInfo("Editor QueryInventoryInApp"); }

void NativeBridgeStub::OnPay(const std::string& sku) {
  base::LogInfo("Editor OnPay={}", sku);
  // Every purchase succeeds: the product is granted and its price is added to the lifetime value
  // within this call.
  NativeBridge::Receive("PaySuccessCallBack", sku);
}

void NativeBridgeStub::OnPayDelivered(const std::string& sku) {
  base::LogInfo("Editor OnPayDelivered={}", sku);
}

std::int64_t NativeBridgeStub::GetTimeStamp() { return engine::Clock().UtcNow().UnixMilliseconds(); }

void NativeBridgeStub::SyncTime() {
  NativeBridge::TestOnSyncTime();
  base::LogInfo("Editor SyncTime");
}

std::string NativeBridgeStub::GetRemoteConfig(const std::string& key) {
  base::LogInfo("Editor GetRemoteConfig={}", key);
  // The key is ignored, so each one gets the same array. The comma joins the two groups of rows
  // into one valid JSON list.
  return fmt::format("[{},{}]", ThresholdRows(kRichRegions, kRichThresholds),
                     ThresholdRows(kOtherRegions, kOtherThresholds));
}

bool NativeBridgeStub::CallOnDebug() { return LogAndAgree("RequestConfig"); }
bool NativeBridgeStub::CallOnUseSdk() { return LogAndAgree("RequestUseSdkConfig"); }
bool NativeBridgeStub::CallOnShowLog() { return LogAndAgree("RequestLogConfig"); }
bool NativeBridgeStub::IsEu() { return false; }
void NativeBridgeStub::ShowUmp() { base::LogInfo("Editor ShowUmp"); }
void NativeBridgeStub::InitAttribution() { base::LogInfo("Editor InitAdjust"); }

void NativeBridgeStub::ShowExit() { base::LogInfo("Editor ShowExit"); }
void NativeBridgeStub::Vibrate() { base::LogInfo("Editor Vibrate"); }
void NativeBridgeStub::ContactUs() { base::LogInfo("Editor ContactUs={}", ContactSubject()); }
void NativeBridgeStub::Comment() { base::LogInfo("Editor Comment"); }

bool NativeBridgeStub::IsLoadAsset() { return true; }
void NativeBridgeStub::FetchRes() { base::LogInfo("Editor FetchRes"); }
void NativeBridgeStub::CancelFetchRes() { base::LogInfo("Editor CancelFetchRes"); }
void NativeBridgeStub::WaitForWifi() { base::LogInfo("Editor WaitForWifi"); }

void NativeBridgeStub::InitLogin() { base::LogInfo("Editor InitLogin"); }

void NativeBridgeStub::Login(int platform) {
  base::LogInfo("Editor Login platform={}", platform);
  // Takes the success path of OnLoginCallBack, which shows the tip and clears isLogging shortly
  // afterwards.
  NativeBridge::Receive("OnLoginCallBack", "success");
}

// It starts signed in and never signs out.
bool NativeBridgeStub::IsLogin() { return true; }
std::string NativeBridgeStub::GetLoginUserID() { return "stub-account"; }
void NativeBridgeStub::SaveData(const std::string&, const engine::NativeValue&) {}

void NativeBridgeStub::UploadSave(UploadType type) {
  // An upload after a restore is dropped without an answer, so no "saved" tip appears. One by the
  // player is answered with "0", which counts as saved.
  if (type == UploadType::AfterRestore) return;
  NativeBridge::Receive("OnSaveCallBack", "0");
  base::LogInfo("Editor UploadSave");
}

void NativeBridgeStub::SelectData(SaveChoice choice) {
  base::LogInfo("Editor Login type={}", static_cast<int>(choice));
}

// Since OnLoginOut is not received, the stored preferences stay and the game does not quit.
void NativeBridgeStub::LoginOut() { base::LogInfo("Editor LoginOut"); }

}  // namespace ladle::core
