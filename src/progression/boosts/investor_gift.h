// What the investor gives for a watched ad.
#pragma once

#include "core/analytics/analytics_codes.h"
#include "core/requests/floor_requests.h"

namespace ladle::progression {

class InvestorGift {
 public:
  InvestorGift() = default;
  explicit InvestorGift(const core::InvestorRequest& offer) : offer_(offer), isDue_(true) {}

  bool IsGems() const { return offer_.gems > 0; }
  core::AdsPage Placement() const {
    return IsGems() ? core::AdsPage::subsidy_gems : core::AdsPage::subsidy_coins;
  }

  // Pays it and counts it for the tasks. False when it has been paid.
  bool Claim();

 private:
  core::InvestorRequest offer_;
  bool isDue_ = false;
};

}  // namespace ladle::progression
