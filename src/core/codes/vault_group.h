// The permanent skills, by their groups in the vault table.
#pragma once

namespace ladle::core {

enum class VaultGroup {
  TipChance = 0,
  AdBoostMult = 1,
  InvestorGemChance = 2,
  OfflineTime = 3,
  OrderTime = 4,
  AdBoostTime = 5,
  TipAmount = 6,
  OfflineEarning = 7,
  GuestSpeed = 8,
  InvestorGold = 9,
  StartingGold = 10,
  AdventureReward = 11,
};

}  // namespace ladle::core
