/*
 * Chooses the cards for the events that are open and starts the carousel at its first page. The
 * summer group and the event group are switched independently, so both, either or neither may
 * show.
 */
#include "store/offers/event_bundles_window.h"

#include "core/calendar/game_event_mgr.h"
#include "core/summer/summer_event_mgr.h"

namespace ladle::store {
namespace {

constexpr const char* kSummerCards[] = {"itemSummerEventOffer", "itemSummerBigEventOffer",
                                        "itemSummerEventFishOffer", "itemSummerEventOxygenOffer"};
constexpr const char* kEventCards[] = {"itemEventOffer", "itemBigEventOffer"};

}  // namespace

void EventBundlesWindow::Initialized() {
  carousel_ =
      std::make_unique<GiftCarousel>(Find<shell::NestedScrollRect>("srGift"), Find("preItemPoint"), false);
}

void EventBundlesWindow::OnShowSetData(const Request&) {
  const bool isSummer = core::SummerEventMgr::IsSummerEventOpen();
  for (const char* card : kSummerCards) SetShown(card, isSummer);
  const bool isEvent = core::GameEventMgr::IsEventOpen();
  for (const char* card : kEventCards) SetShown(card, isEvent);
  carousel_->CheckPoint();
  carousel_->SelectItem(0);
  // Read last, after the cards are switched and the points checked, so that it speaks for this
  // opening.
  SetShown("tNoBundles", carousel_->PageCount() == 0);
}

}  // namespace ladle::store
