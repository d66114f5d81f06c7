/*
 * Gives each pop-up offer its answers to the questions that OfferWindow asks. Tracks decides which
 * clicks and purchases are reported, ExposedIds names what showing and hiding are reported under,
 * and OfferEnd starts the countdown or, when empty, leaves it out. The base class does the
 * reporting and the closing, so an override of Initialized or OnShowSetData here has to call it.
 */
#include "store/offers/offer_windows.h"

#include <algorithm>

#include "base/format.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/records/bean_player.h"
#include "core/summer/summer_event_mgr.h"
#include "engine/draw/rig.h"
#include "engine/tween/motions.h"
#include "engine/view/groups.h"

namespace ladle::store {
namespace {

constexpr int kStarterPack = 10;
constexpr int kAdvancedPack = 11;
constexpr int kSupremePack = 12;
constexpr int kNoAdsPack = 13;
constexpr int kDailyPacks[] = {17, 18, 19};
constexpr float kContentFadeSeconds = 0.25f;
// The no-ads offer is reported under the id it was first sold by.
constexpr char kNoAdsExposure[] = "bq_orvi012306001.noadspack.1599";

std::vector<std::string> SkusOf(std::initializer_list<int> purchaseIds) {
  std::vector<std::string> skus;
  for (const int id : purchaseIds) {
    // A product that billing does not know is skipped, so the result can be shorter than the list:
    // with 18 unknown, {17, 18, 19} gives two entries.
    if (const core::PurchaseData* product = core::BillingManager::FindById(id)) skus.push_back(product->sku);
  }
  return skus;
}

// The daily offers run to the next midnight, once the daily deal has been unlocked.
std::optional<base::DateTime> DailyDealEnd() {
  const core::BeanPlayer& player = core::DataMgr::beanPlayer();
  // Without an end the base class hides the countdown and starts no tick.
  if (player.BuyDailyDealState() == core::DailyDealState::Locked) return std::nullopt;
  return player.DailyDealTime();
}

}  // namespace

void StarterPackageWindow::Initialized() {
  // Connects the rows and the purchase signal; without it this offer would report no clicks or
  // purchases.
  OfferWindow::Initialized();
  auto& car = Find<engine::Rig>("skeletonCar");
  Keep(car.completed.Connect([this](const std::string& clip) {
    // Only the clip that OnShowSetData plays once leads on; the end of any other clip must not
    // start the fade again.
    if (clip != "chuxian") return;
    Find<engine::Rig>("skeletonCar").Play("daiji", true);
    engine::FadeTo(Find<engine::CanvasGroup>("cgViewInfo"), 1, kContentFadeSeconds);
  }));
}

void StarterPackageWindow::OnShowSetData(const Request& request) {
  OfferWindow::OnShowSetData(request);
  // The last opening left the content faded in, so it is hidden again before the entrance plays.
  Find<engine::CanvasGroup>("cgViewInfo").SetAlpha(0);
  Find<engine::Rig>("skeletonCar").Play("chuxian", false);
}

bool StarterPackageWindow::Tracks(int purchaseId) const { return purchaseId == kStarterPack; }
std::vector<std::string> StarterPackageWindow::ExposedIds() const { return SkusOf({kStarterPack}); }

bool AdvancedPackageWindow::Tracks(int purchaseId) const { return purchaseId == kAdvancedPack; }
std::vector<std::string> AdvancedPackageWindow::ExposedIds() const { return SkusOf({kAdvancedPack}); }

bool SupremePackageWindow::Tracks(int purchaseId) const { return purchaseId == kSupremePack; }
std::vector<std::string> SupremePackageWindow::ExposedIds() const { return SkusOf({kSupremePack}); }

bool NoadsPackageWindow::Tracks(int purchaseId) const { return purchaseId == kNoAdsPack; }
// Goes out as it stands, with no product lookup, so it is reported even when billing has no such
// product.
std::vector<std::string> NoadsPackageWindow::ExposedIds() const { return {kNoAdsExposure}; }

bool DailyPackageWindow::Tracks(int purchaseId) const {
  return std::ranges::find(kDailyPacks, purchaseId) != std::end(kDailyPacks);
}
// The same ids as kDailyPacks, which Tracks searches; change the two together.
std::vector<std::string> DailyPackageWindow::ExposedIds() const { return SkusOf({17, 18, 19}); }
std::optional<base::DateTime> DailyPackageWindow::OfferEnd() const { return DailyDealEnd(); }

std::optional<base::DateTime> DailyOfferWindow::OfferEnd() const { return DailyDealEnd(); }

// "59m 5s" below an hour, "2h 3m" above.
std::string DailyOfferWindow::FormatTime(base::TimeSpan left) const {
  // Total hours, so days are not lost: 26 hours and 3 minutes give "26h 3m". Exactly one hour
  // takes the first form, "1h 0m".
  const int hours = static_cast<int>(left.TotalHours());
  if (hours >= 1) return base::Format("{0}h {1}m", hours, left.Minutes());
  return base::Format("{0}m {1}s", left.Minutes(), left.Seconds());
}

template <class T, class RequestType>
void EventOfferWindow<T, RequestType>::OnShowSetData(const RequestType& request) {
  // Chosen at each opening, since the week may have changed since the last one; just one of the
  // two forms shows.
  const bool isSummer = core::GameEventMgr::IsSummerWeek();
  this->SetShown("viewNormalEventPack", !isSummer);
  this->SetShown("viewSummerEventPack", isSummer);
  OfferWindow<T, RequestType>::OnShowSetData(request);
}

template <class T, class RequestType>
std::optional<base::DateTime> EventOfferWindow<T, RequestType>::OfferEnd() const {
  // In a summer week the summer event alone decides. If it is closed there is no countdown, even
  // while the ordinary event is open.
  if (core::GameEventMgr::IsSummerWeek()) {
    if (!core::SummerEventMgr::IsSummerEventOpen()) return std::nullopt;
    return core::SummerEventMgr::dtEndTime();
  }
  if (!core::GameEventMgr::IsEventOpen()) return std::nullopt;
  return core::GameEventMgr::dtEventEndTime();
}

// The template's members are defined in this .cpp, so each window built on it needs its
// instantiation here to link.
template class EventOfferWindow<EventOfferPackageWindow, core::EventOfferRequest>;
template class EventOfferWindow<BigEventOfferPackageWindow, core::BigEventOfferRequest>;

}  // namespace ladle::store
