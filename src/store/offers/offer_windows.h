// The pop-up offers: the starter, advanced and supreme packs, no ads, the three daily packs, the daily deal,
// the running event's two offers and the furniture-ticket pack. Their rows do the buying.
#pragma once

#include "core/requests/floor_requests.h"
#include "core/requests/store_requests.h"
#include "store/offers/offer_window.h"

namespace ladle::store {

// Its car drives in, and then the offer shows.
class StarterPackageWindow : public OfferWindow<StarterPackageWindow, core::StarterPackageRequest> {
 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  bool Tracks(int purchaseId) const override;
  std::vector<std::string> ExposedIds() const override;
};

class AdvancedPackageWindow : public OfferWindow<AdvancedPackageWindow, core::AdvancedPackageRequest> {
 protected:
  bool Tracks(int purchaseId) const override;
  std::vector<std::string> ExposedIds() const override;
};

class SupremePackageWindow : public OfferWindow<SupremePackageWindow, core::SupremePackageRequest> {
 protected:
  bool Tracks(int purchaseId) const override;
  std::vector<std::string> ExposedIds() const override;
  bool ReportsQuit() const override { return false; }
};

class NoadsPackageWindow : public OfferWindow<NoadsPackageWindow, core::NoadsPackageRequest> {
 protected:
  bool Tracks(int purchaseId) const override;
  std::vector<std::string> ExposedIds() const override;
};

// All three can be bought in one visit, so it stays open.
class DailyPackageWindow : public OfferWindow<DailyPackageWindow, core::DailyPackageRequest> {
 protected:
  bool Tracks(int purchaseId) const override;
  std::vector<std::string> ExposedIds() const override;
  bool ClosesOnPurchase() const override { return false; }
  std::optional<base::DateTime> OfferEnd() const override;
};

class DailyOfferWindow : public OfferWindow<DailyOfferWindow, core::DailyOfferRequest> {
 protected:
  std::optional<base::DateTime> OfferEnd() const override;
  std::string FormatTime(base::TimeSpan left) const override;
};

// The small or the big offer of the running event, in its summer form in the summer.
template <class T, class RequestType>
class EventOfferWindow : public OfferWindow<T, RequestType> {
 protected:
  void OnShowSetData(const RequestType& request) override;
  std::optional<base::DateTime> OfferEnd() const override;
};

class EventOfferPackageWindow : public EventOfferWindow<EventOfferPackageWindow, core::EventOfferRequest> {};
class BigEventOfferPackageWindow
    : public EventOfferWindow<BigEventOfferPackageWindow, core::BigEventOfferRequest> {};

class FurTicketPackageWindow : public OfferWindow<FurTicketPackageWindow, core::FurTicketPackageRequest> {};

}  // namespace ladle::store
