// What a player is worth in their first 24 hours, and the attribution milestones that this reaches.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/decimal.h"

namespace ladle::core {

// One region's thresholds in US dollars, for its top 10 %, 15 % ... 50 % of players.
struct LtvThresholds {
  std::string reg;
  std::vector<base::Decimal> ad;
  std::vector<base::Decimal> adiap;  // ads and purchases together
};

class LifetimeValue {
 public:
  static constexpr char kRemoteConfigKey[] = "adjust_iaa_iap_gp";

  // Takes the remote configuration's JSON list. A malformed one counts as empty.
  void SetThresholds(std::string_view json);

  // These count only on the first day, and report the totals on any.
  void AddAdRevenue(base::Decimal dollars);
  void AddPurchase(base::Decimal dollars);

 private:
  void Report() const;

  std::vector<LtvThresholds> thresholds_;
};

}  // namespace ladle::core
