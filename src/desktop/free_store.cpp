#include "desktop/free_store.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/json_mapping.h"
#include "base/log.h"
#include "base/text.h"
#include "desktop/pay_sheet.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/service.h"
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"

namespace ladle::desktop {
namespace {

// The states of a purchase report.
constexpr int kPaid = 0;
constexpr int kFailed = 1;
constexpr int kQuit = 2;
constexpr float kRetrySeconds = 1;
// In the game's save: the products whose grant is stored with it and that the store is about to forget. Were
// the game to die between the two writes, the next start forgets them instead of reporting them again.
constexpr std::string_view kForgettingKey = "StoreForgetting";

std::string PriceOf(const std::string& sku) {
  const int cents = base::TryParseInt(base::Split(sku, '.').back()).value_or(0);
  return base::Decimal::Scaled(cents, 2).ToString();
}

}  // namespace

FreeStore::FreeStore(BridgeClass& bridge, DataFiles& files, std::vector<std::string> products,
                     std::function<std::string(std::string_view sku)> productName)
    : bridge_(bridge), files_(files), products_(std::move(products)), productName_(std::move(productName)) {
  bridge.Define(
      "QueryInventoryInApp", [this] { ReportPrices(); }, [] {});
  bridge.Define(
      "QueryHistoryInApp", [this] { ReportHistory(); },
      [&bridge] { bridge.Answer("OnPurchaseHistoryResponse", "fail"); });
  bridge.Define(
      "OnPay", [this](const std::string& sku) { Ask(sku); },
      [&bridge](const std::string& sku) { Decline(sku, bridge.KeepReply(), kFailed); });
  bridge.Define("OnPayDelivered", [this](const std::string& sku) {
    granted_.push_back(sku);
    Delivered();
  });
}

void FreeStore::ReportUndelivered() const {
  std::vector<std::string> undelivered = List(kUndeliveredFile);
  if (engine::Prefs().HasKey(kForgettingKey)) {
    std::vector<std::string> granted;
    try {
      granted = base::FromJson<std::vector<std::string>>(engine::Prefs().GetString(kForgettingKey));
    } catch (const base::FormatError& error) {
      base::LogError("The store cannot read which products it was forgetting: {}", error.what());
    }
    for (const std::string& sku : granted) {
      if (const auto found = std::ranges::find(undelivered, sku); found != undelivered.end())
        undelivered.erase(found);
    }
    // Until the list is written, each start forgets them again.
    if (files_.Write(kUndeliveredFile, base::ToJson(undelivered))) engine::Prefs().DeleteKey(kForgettingKey);
  }
  for (const std::string& sku : undelivered) bridge_.Answer("OnPayRepairList", sku);
}

void FreeStore::ReportPrices() const {
  for (const std::string& sku : products_)
    bridge_.Answer("OnPurchasePrice", fmt::format("{0}|${1}|{1}|USD", sku, PriceOf(sku)));
}

void FreeStore::ReportHistory() const {
  const std::string skus = fmt::format("[{}]", fmt::join(List(kPurchasesFile), ", "));
  bridge_.Answer("OnPurchaseHistoryResponse", base::Json::Object().Set("skus", skus).ToString());
}

void FreeStore::Ask(const std::string& sku) {
  BridgeClass::Reply reply = bridge_.KeepReply();
  // One purchase at a time, as a phone's store has it.
  if (std::ranges::count(products_, sku) == 0 || sheet_.Get() ||
      !engine::Templates().Has(PaySheet::kTemplate)) {
    return Decline(sku, reply, kFailed);
  }
  engine::Node& sheet =
      engine::Instantiate(PaySheet::kTemplate, engine::Service<engine::Stage>().Persistent());
  sheet_ = sheet;
  std::string name = productName_ ? productName_(sku) : std::string();
  if (name.empty()) name = sku;
  sheet.Find<PaySheet>("").Ask(name, "$" + PriceOf(sku), [this, sku, reply](bool isPaid) {
    isPaid ? Pay(sku, reply) : Decline(sku, reply, kQuit);
  });
}

void FreeStore::Pay(const std::string& sku, const BridgeClass::Reply& reply) {
  std::vector<std::string> history = List(kPurchasesFile);
  history.push_back(sku);
  const std::vector<std::string> undelivered = List(kUndeliveredFile);
  std::vector<std::string> waiting = undelivered;
  waiting.push_back(sku);
  // Either both files take the purchase or neither does, so nothing is delivered that was declined.
  if (!files_.Write(kUndeliveredFile, base::ToJson(waiting))) return Decline(sku, reply, kFailed);
  if (!files_.Write(kPurchasesFile, base::ToJson(history))) {
    files_.Write(kUndeliveredFile, base::ToJson(undelivered));
    return Decline(sku, reply, kFailed);
  }
  reply("PaySuccessCallBack", sku);
  reply("OnPurchaseSuccess",
        fmt::format("{}|{}|{}|USD|order-{}|0", kPaid, sku, PriceOf(sku), history.size()));
}

void FreeStore::Decline(const std::string& sku, const BridgeClass::Reply& reply, int state) {
  reply("PayFailCallBack", sku);
  reply("OnPurchaseFailed", fmt::format("{}|{}|{}|USD||0", state, sku, PriceOf(sku)));
}

void FreeStore::Delivered() {
  // Were the game's save lost after the product is forgotten, the purchase would be lost with it; were the
  // product kept after the save is stored, it would be granted twice, but that the save notes it as being
  // forgotten.
  retry_.CancelInvokes();
  std::vector<std::string> undelivered = List(kUndeliveredFile);
  for (const std::string& sku : granted_) {
    if (const auto found = std::ranges::find(undelivered, sku); found != undelivered.end())
      undelivered.erase(found);
  }
  engine::Prefs().SetString(kForgettingKey, base::ToJson(granted_));
  if (engine::Prefs().Flush() && files_.Write(kUndeliveredFile, base::ToJson(undelivered))) {
    granted_.clear();
    // Before another purchase can be paid for, so that the next start does not take that one as granted.
    engine::Prefs().DeleteKey(kForgettingKey);
    engine::Prefs().Flush();
  } else {
    base::LogWarning("The store could not yet note what was delivered");
    retry_.InvokeReal(kRetrySeconds, [this] { Delivered(); });
  }
}

std::vector<std::string> FreeStore::List(const char* file) const {
  try {
    return base::FromJson<std::vector<std::string>>(files_.Read(file).value_or("[]"));
  } catch (const base::FormatError&) {
    return {};
  }
}

}  // namespace ladle::desktop
