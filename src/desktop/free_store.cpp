#include "desktop/free_store.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/json_mapping.h"
#include "base/text.h"

namespace ladle::desktop {
namespace {

constexpr char kPurchasesFile[] = "purchases.json";

std::string PriceOf(const std::string& sku) {
  const int cents = base::TryParseInt(base::Split(sku, '.').back()).value_or(0);
  return base::Decimal::Scaled(cents, 2).ToString();
}

}  // namespace

FreeStore::FreeStore(BridgeClass& bridge, DataFiles& files, std::vector<std::string> products)
    : bridge_(bridge), files_(files), products_(std::move(products)) {
  bridge.Define(
      "QueryInventoryInApp", [this] { ReportPrices(); }, [] {});
  bridge.Define(
      "QueryHistoryInApp", [this] { ReportHistory(); },
      [&bridge] { bridge.Answer("OnPurchaseHistoryResponse", "fail"); });
  bridge.Define(
      "OnPay", [this](const std::string& sku) { Pay(sku); },
      [this](const std::string& sku) { Decline(sku); });
}

void FreeStore::ReportPrices() const {
  for (const std::string& sku : products_)
    bridge_.Answer("OnPurchasePrice", fmt::format("{0}|${1}|{1}|USD", sku, PriceOf(sku)));
}

void FreeStore::ReportHistory() const {
  const std::string skus = fmt::format("[{}]", fmt::join(History(), ", "));
  bridge_.Answer("OnPurchaseHistoryResponse", base::Json::Object().Set("skus", skus).ToString());
}

void FreeStore::Pay(const std::string& sku) {
  if (std::ranges::count(products_, sku) == 0) return Decline(sku);
  std::vector<std::string> history = History();
  history.push_back(sku);
  if (!files_.Write(kPurchasesFile, base::ToJson(history))) return Decline(sku);
  bridge_.Answer("PaySuccessCallBack", sku);
  bridge_.Answer("OnPurchaseSuccess",
                 fmt::format("0|{}|{}|USD|order-{}|0", sku, PriceOf(sku), history.size()));
}

void FreeStore::Decline(const std::string& sku) const {
  bridge_.Answer("PayFailCallBack", sku);
  bridge_.Answer("OnPurchaseFailed", fmt::format("1|{}|{}|USD||0", sku, PriceOf(sku)));
}

std::vector<std::string> FreeStore::History() const {
  try {
    return base::FromJson<std::vector<std::string>>(files_.Read(kPurchasesFile).value_or("[]"));
  } catch (const base::FormatError&) {
    return {};
  }
}

}  // namespace ladle::desktop
