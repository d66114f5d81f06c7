/*
 * Keeps two running totals of a player's worth, one from ads and one from purchases, and turns
 * them into attribution milestones. Each addition is stored first and then reported, so the report
 * works on the new total. Fixed sums are checked for everyone; the other steps need the remote
 * thresholds, which have to be set beforehand and must include the player's region. Repeated
 * reports do no harm, since the rows used here are once-only.
 */
#include "core/analytics/lifetime_value.h"

#include <algorithm>
#include <span>

#include "base/json_mapping.h"
#include "base/log.h"
#include "base/text.h"
#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "engine/prefs/pref.h"

namespace ladle::core {

// Lists the members for reflection. It has to stand in the struct's own namespace, and a new
// member must be added here too.
BOOST_DESCRIBE_STRUCT(LtvThresholds, (), (reg, ad, adiap))

namespace {

// Kept as text, so the decimal sums aren't rounded to a binary fraction between additions.
const engine::TextPref LtvScore{"LtvScore", "0"};
const engine::TextPref LtvIap{"LtvIap", "0"};

constexpr AttributionRow kAdSteps[] = {
    Attribution::Event_1_top10percent_iaa_ltv, Attribution::Event_1_top15percent_iaa_ltv,
    Attribution::Event_1_top20percent_iaa_ltv, Attribution::Event_1_top25percent_iaa_ltv,
    Attribution::Event_1_top30percent_iaa_ltv, Attribution::Event_1_top35percent_iaa_ltv,
    Attribution::Event_1_top40percent_iaa_ltv, Attribution::Event_1_top45percent_iaa_ltv,
    Attribution::Event_1_top50percent_iaa_ltv};
constexpr AttributionRow kCombinedSteps[] = {
    Attribution::Event_1_top10percent_iaaiap_ltv, Attribution::Event_1_top15percent_iaaiap_ltv,
    Attribution::Event_1_top20percent_iaaiap_ltv, Attribution::Event_1_top25percent_iaaiap_ltv,
    Attribution::Event_1_top30percent_iaaiap_ltv, Attribution::Event_1_top35percent_iaaiap_ltv,
    Attribution::Event_1_top40percent_iaaiap_ltv, Attribution::Event_1_top45percent_iaaiap_ltv,
    Attribution::Event_1_top50percent_iaaiap_ltv};

// Text that can't be parsed counts as 0, so the next addition starts the total afresh.
base::Decimal TotalOf(const engine::TextPref& total) {
  return base::Decimal::TryParse(total.Get()).value_or(0);
}

// After 24 hours the total is frozen rather than cleared, so later reports still see the first
// day's sum.
void AddOnFirstDay(const engine::TextPref& total, base::Decimal dollars) {
  if (NativeBridge::Now() - DataMgr::FirstInGame() < base::TimeSpan::FromHours(24))
    total.Set((TotalOf(total) + dollars).ToString());
}

// Expects thresholds from highest to lowest, since the first one reached ends the search. With 5,
// 3 and 2, a value of 3.5 gives the second step. If that row was taken before, nothing lower is
// tried.
void SendHighestStep(base::Decimal value, std::span<const base::Decimal> thresholds,
                     std::span<const AttributionRow> steps) {
  for (std::size_t step = 0; step < std::min(thresholds.size(), steps.size()); ++step) {
    if (value >= thresholds[step]) return OrkMgr::OnAttributionEvent(steps[step]);
  }
}

}  // namespace

void LifetimeValue::SetThresholds(std::string_view json) {
  // Clearing first means that blank or malformed text leaves an empty list instead of the previous
  // thresholds.
  thresholds_.clear();
  if (base::Trim(json).empty()) return;
  try {
    thresholds_ = base::FromJson<std::vector<LtvThresholds>>(json);
  } catch (const base::FormatError& error) {
    base::LogWarning("The remote configuration {} is ignored: {}", kRemoteConfigKey, error.what());
  }
}

void LifetimeValue::AddAdRevenue(base::Decimal dollars) {
  AddOnFirstDay(LtvScore, dollars);
  Report();
}

void LifetimeValue::AddPurchase(base::Decimal dollars) {
  AddOnFirstDay(LtvIap, dollars);
  Report();
}

void LifetimeValue::Report() const {
  const base::Decimal ads = TotalOf(LtvScore);
  const base::Decimal purchases = TotalOf(LtvIap);
  base::LogInfo("Lifetime value: {} from ads, {} from purchases", ads.ToString(), purchases.ToString());
  if (ads >= base::Decimal::Scaled(95, 2)) OrkMgr::OnAttributionEvent(Attribution::Event_1_0095_iaa_ltv);
  if (ads >= 1) OrkMgr::OnAttributionEvent(Attribution::Event_1_0100_iaa_ltv);

  const auto region = std::ranges::find(thresholds_, NativeBridge::currentRegion(), &LtvThresholds::reg);
  // Without an entry for the region just the fixed sums above count.
  if (region == thresholds_.end()) return;
  base::LogInfo("Lifetime-value thresholds: {}", base::ToJson(*region));
  SendHighestStep(ads, region->ad, kAdSteps);
  SendHighestStep(ads + purchases, region->adiap, kCombinedSteps);
}

}  // namespace ladle::core
