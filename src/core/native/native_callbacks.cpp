// The answers of the native layer. Each is one text, whose fields are separated by "|". A callback reads all
// of its text before it changes anything, and throws base::FormatError if that is malformed.
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "core/analytics/ork_mgr.h"
#include "core/billing/billing_manager.h"
#include "core/cloud/cloud_copy.h"
#include "core/data/feature_state.h"
#include "core/native/ai_help_mgr.h"
#include "core/native/bridge_state.h"
#include "core/native/native_bridge.h"
#include "core/native/native_names.h"
#include "core/notify/change_notify.h"
#include "core/packs/pack_mgr.h"
#include "core/requests/native_requests.h"
#include "core/requests/requests.h"
#include "core/requests/tip_requests.h"
#include "core/texts/language_mgr.h"
#include "engine/native/native_layer.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/app_events.h"
#include "engine/runtime/frame_time.h"

namespace ladle::core {
namespace {

using Answer = const std::string&;

// How long isLogging stays set after the login answer has been handled.
constexpr float kLoginSettleSeconds = 0.1f;
constexpr float kRepairDelaySeconds = 1;
// The purchase type that analytics is given for a purchase that did not happen.
constexpr int kNoPurchaseType = 2;

// Matches anywhere in the text and minds upper and lower case, so "login success" mentions
// "success" but "Success" does not.
bool Mentions(Answer text, std::string_view word) { return text.find(word) != std::string::npos; }

// Checks only the minimum: with a count of 2, "a" throws while "a|b|c" passes with three fields.
// Callers may index up to count - 1 without a check of their own.
std::vector<std::string> FieldsOf(Answer text, std::size_t count) {
  std::vector<std::string> fields = base::Split(text, '|');
  if (fields.size() < count) throw base::FormatError("it has too few fields");
  return fields;
}

// Turns a failed parse into the one error that makes Receive skip the callback, instead of letting
// a default number through.
template <class Number>
Number Required(std::optional<Number> number) {
  if (!number) throw base::FormatError("a field is not a number");
  return *number;
}

void ShowTipWindow(std::string_view key) { Open(TipWindowRequest{LanguageMgr::GetText(key)}); }

// The account.

void OnLoginCallBack(Answer result) {
  BridgeState& bridge = BridgeState::Get();
  // Raised for every answer, even one that mentions neither word, so whoever waits is released.
  bridge.onAccountAnswer.Raise();
  if (Mentions(result, "success")) {
    ShowTipWindow("k_loginSucc");
    ChangeNotify::OnDataChangeHandle(ChangeNotifys::LoginSuccess);
  } else if (Mentions(result, "fail")) {
    ShowTipWindow("k_loginFail");
    ChangeNotify::OnDataChangeHandle(ChangeNotifys::LoginFail);
  }
  // The lambda runs after this function has returned. It refers to the shared state itself, not to
  // anything on this call's stack.
  bridge.host.Invoke(kLoginSettleSeconds, [&bridge] { bridge.isLogging = false; });
}

void OnLoginOut(Answer result) {
  // Only the exact text "1" counts as a deletion; all else is reported as an error and the game
  // goes on.
  const bool isDeleted = result == "1";
  // While this is set nothing is saved, so quitting does not write the save again.
  Flags().isDeletePrefs = isDeleted;
  if (isDeleted) {
    AIHelpMgr::LoginOut();
    // Raised before the preferences are erased, so listeners can still read them. Quitting comes
    // last, when nothing is left to erase.
    NativeBridge::onAccountDeleted().Raise();
    engine::Prefs().DeleteAll();
    engine::Events().quitRequested.Raise();
  } else {
    // Game time runs at normal speed again, as the player stays in the game.
    engine::Time().SetScale(1);
    ShowTipWindow("k_deleteAccountError");
  }
}

void OnSaveCallBack(Answer code) {
  NativeBridge::onAccountAnswer().Raise();
  // Two codes count as saved and "8808" asks the player to try later. Any other text is a failure.
  if (code == "0" || code == "8807") {
    ShowTipWindow("k_saveSucc");
  } else {
    ShowTipWindow(code == "8808" ? "k_laterSave" : "k_saveFail");
  }
}

void OnSyncCallback(Answer result) {
  // Only the first bar separates fields: a player's name may hold more.
  constexpr std::string_view kHasCopy = "0|";
  NativeBridge::onAccountAnswer().Raise();
  // An answer without this prefix ends here with no tip, after the waiting side has been released.
  // With it, the text 0|{"name":"A|B"} leaves {"name":"A|B"} whole.
  if (!result.starts_with(kHasCopy)) return;
  const std::string json = result.substr(kHasCopy.size());
  // Parsing serves only as a check here; the request carries the text itself.
  if (CloudCopy::Parse(json)) {
    Open(ChooseSaveRequest{json});
  } else {
    ShowTipWindow("k_cloudCopyUnreadable");
  }
}

// The store.

struct PurchaseReport {
  // Reads field 0 as the state, 1 as the product, 2 as the price and 5 as the type. Construction
  // fails for an unknown product, so the other methods can use the pointer without a null check.
  explicit PurchaseReport(Answer text) : fields(FieldsOf(text, 6)), product(BillingManager::Find(fields[1])) {
    if (!product) throw base::FormatError("its product is unknown");
  }

  // Any integer passes the cast, so a number that is not a listed state gets this far.
  // OnPurchaseSuccess then matches no branch and does nothing.
  PurchaseState State() const { return static_cast<PurchaseState>(Required(base::TryParseInt(fields[0]))); }
  double Price() const { return Required(base::TryParseDouble(fields[2])); }
  const std::string& Type() const { return fields[5]; }

  void Send() const {
    // All numbers are parsed as arguments, before the call itself, so a malformed field throws
    // with nothing sent.
    OrkMgr::Event_purchase(product->sku, State(), Price(), fields[3], fields[4], product->price,
                           Required(base::TryParseInt(Type())));
  }

  // Must stay declared before product: members are initialised in the order of declaration, and
  // product is looked up from fields[1].
  std::vector<std::string> fields;
  const PurchaseData* product;
};

void OnPurchaseSuccess(Answer text) {
  const PurchaseReport report(text);
  const PurchaseData& product = *report.product;
  const PurchaseState state = report.State();
  // The price and type fields are not parsed on this path, so they may hold anything; six fields
  // must still be there.
  if (state == PurchaseState::failed || state == PurchaseState::quit) {
    OrkMgr::Event_purchase(product.sku, state, 0, "", "", product.price, kNoPurchaseType);
  } else if (state == PurchaseState::success) {
    // Goes first because it parses the price and the type. If either is malformed it throws here,
    // before the purchase is booked or the player is marked as a buyer.
    report.Send();
    BillingManager::EventPurchase(product, report.Type(), report.Price());
    OrkMgr::Event_UserSetOnce(UserSetOnce::is_pur_user, 1);
    BillingManager::IsPurchaseUser.Set(1);
  }
}

void OnPurchasePrice(Answer text) {
  const std::vector<std::string> fields = FieldsOf(text, 4);
  // Parsed before the lookup, so a bad price is rejected whatever the product. An unknown product
  // is quietly ignored here, while OnPurchaseSuccess rejects it.
  const base::Decimal price = base::Decimal::Parse(fields[2]);
  if (PurchaseData* product = BillingManager::Find(fields[0]))
    product->SetLocationPrice(fields[1], price, fields[3]);
}

void PaySuccessCallBack(Answer sku) {
  BillingManager::SuccessCallBack(sku);
  const PurchaseData* product = BillingManager::Find(sku);
  // An unknown product adds 0 to the lifetime value, though the billing manager has been told of
  // the payment.
  BridgeState::Get().lifetimeValue.AddPurchase(base::Decimal(product ? product->price : 0.0));
}

void ScheduleRepairCheck() {
  BridgeState& bridge = BridgeState::Get();
  // Restarts the wait, so a burst of products leads to one check. Products added at 0, 0.4 and 0.8
  // seconds are checked at 1.8.
  bridge.repairTimer.Cancel();
  bridge.repairTimer = bridge.host.Invoke(kRepairDelaySeconds, [&bridge] {
    // A window that still shows another product would drop that one. It asks for the next as it hides.
    if (!bridge.isRepairShown) NativeBridge::CheckPayRepair();
  });
}

void OnPayRepairList(Answer sku) {
  // Keeps unknown products out of the queue, where they would hold a turn of the repair window.
  if (!BillingManager::Find(sku)) throw base::FormatError("its product is unknown");
  NativeBridge::AddPayRepair(sku);
}

// A history that cannot be read counts as a failure, so that whoever waits for it is released.
void OnPurchaseHistoryResponse(Answer text) {
  const base::Json history = base::Json::TryParse(text).value_or(nullptr);
  // A "skus" entry that is an array, as in {"skus":["a"]}, counts as unread, and the word "fail"
  // anywhere overrides readable JSON.
  const bool isRead = !Mentions(text, "fail") && history["skus"].IsString();
  NativeBridge::queryHistoryHandler().Raise(isRead ? history["skus"].AsString() : "fail");
}

// Ads.

void OnAdsComplete(Answer text) {
  const std::vector<std::string> fields = FieldsOf(text, 2);
  // An empty revenue field counts as 0, while one that holds something other than a number throws
  // before the ad is reported.
  const double revenue = fields[1].empty() ? 0 : Required(base::TryParseDouble(fields[1]));
  BridgeState::Get().ads.OnComplete(fields[0], revenue);
}

void OnAdsltv(Answer text) {
  const base::Decimal revenue = base::Decimal::Parse(text);
  base::LogInfo("OnAdsltv adlty = {}   lty = {}", text, revenue.ToString());
  OrkMgr::Event_UserAdd(UserAdd::total_ad_price, revenue.ToDouble());
  // The lifetime value gets the exact decimal; only analytics gets the rounded double.
  BridgeState::Get().lifetimeValue.AddAdRevenue(revenue);
}

// The online pack.

void OnResState(Answer text) {
  // Unlike the other number fields, text that is no number becomes state 0 rather than skipping
  // the callback.
  const int state = base::TryParseInt(text).value_or(0);
  PackMgr::SetOnlineResState(static_cast<OnlineResState>(state));
  base::LogInfo("OnResState:{}", state);
  PackMgr::CheckOnlineAssetState();
}

struct NativeCallback {
  std::string_view name;
  // A plain function pointer, so a lambda in the table cannot capture anything and handlers reach
  // their state through shared objects.
  void (*run)(Answer);
};

// The one list behind both registration and dispatch: an entry added here is listened for and
// found by Receive. Names must be unique, as the search stops at the first match.
constexpr NativeCallback kNativeCallbacks[] = {
    {"GetRegion", [](Answer region) { BridgeState::Get().region = region; }},
    {"OnSyncTime", [](Answer time) { BridgeState::Get().clock.OnSyncTime(time); }},

    {"OnLoginCallBack", OnLoginCallBack},
    {"OnLoginOut", OnLoginOut},
    {"OnSaveCallBack", OnSaveCallBack},
    {"OnSyncCallback", OnSyncCallback},

    {"OnPurchasePrice", OnPurchasePrice},
    {"OnPurchaseSuccess", OnPurchaseSuccess},
    {"OnPurchaseFailed", [](Answer text) { PurchaseReport(text).Send(); }},
    {"PaySuccessCallBack", PaySuccessCallBack},
    {"PayFailCallBack", [](Answer) { ChangeNotify::OnDataChangeHandle(ChangeNotifys::CancelPurchase); }},
    {"OnPayRepairList", OnPayRepairList},
    {"OnPurchaseHistoryResponse", OnPurchaseHistoryResponse},

    {"InitAds", [](Answer message) { NativeBridge::Implementation().InitAds(message); }},
    {"OnAdPlatformName", [](Answer network) { BridgeState::Get().ads.OnPlatformName(network); }},
    {"OnAdsShow", [](Answer network) { BridgeState::Get().ads.OnStage(AdsStatus::show_ad, network); }},
    {"OnAdsClick", [](Answer network) { BridgeState::Get().ads.OnStage(AdsStatus::click_ad, network); }},
    {"OnAdsComplete", OnAdsComplete},
    {"OnAdsltv", OnAdsltv},
    {"OnRewardGet", [](Answer) { BridgeState::Get().ads.OnRewardGet(); }},

    {"OnResPath", PackMgr::LoadOnlineRes},
    {"OnLocationResPath", [](Answer) { PackMgr::LoadOnlineRes(PackMgr::StreamingAssetsPath()); }},
    {"OnResState", OnResState},
    {"OnDownloading", [](Answer percent) { PackMgr::onDownloadPercent().Raise(percent); }},
};

}  // namespace

void ListenToNativeLayer(engine::Host& host) {
  auto& layer = engine::Service<engine::NativeLayer>();
  for (const NativeCallback& callback : kNativeCallbacks) {
    // The host keeps what Listen returns. The name is captured by value, and its characters are
    // string literals that outlive every listener.
    host.Keep(layer.Listen(kBridgeReceiver, callback.name,
                           [name = callback.name](Answer text) { NativeBridge::Receive(name, text); }));
  }
}

// The common entry for the real layer and the stub. An unknown name or malformed text costs only a
// warning, while exceptions other than the two caught below pass on to the caller.
void NativeBridge::Receive(std::string_view callback, const std::string& text) {
  const auto skip = [callback](std::string_view why) {
    base::LogWarning("The callback {} is skipped: {}", callback, why);
  };
  const auto* found = std::ranges::find(kNativeCallbacks, callback, &NativeCallback::name);
  if (found == std::end(kNativeCallbacks)) return skip("it is unknown");
  try {
    found->run(text);
  } catch (const base::FormatError& error) {
    skip(error.what());
  } catch (const std::overflow_error& error) {
    skip(error.what());
  }
}

void NativeBridge::AddPayRepair(const std::string& sku) {
  // Duplicates are kept, so a product added twice is shown twice, in order of arrival.
  BridgeState::Get().repairSkus.push_back(sku);
  ScheduleRepairCheck();
}

void NativeBridge::CheckPayRepair() {
  BridgeState& bridge = BridgeState::Get();
  // The window calls this as it hides, so the mark is cleared before anything else. With A shown
  // and B queued, B's timer does nothing, and hiding A brings B up.
  bridge.isRepairShown = false;
  if (bridge.repairSkus.empty()) return;
  // The player has paid, so the product waits for as long as no scene has the window.
  if (!CanOpen<PurchaseRepairRequest>()) return ScheduleRepairCheck();
  // Built before the pop, which destroys the front entry.
  const PurchaseRepairRequest request{bridge.repairSkus.front()};
  bridge.repairSkus.pop_front();
  // Set before Open, so that a window which closes during that call does not leave the mark set.
  bridge.isRepairShown = true;
  Open(request);
}

}  // namespace ladle::core
