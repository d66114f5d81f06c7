/*
 * Adds a fixed step of gems per call while the bank is collecting, and stops at the capacity of
 * its level.
 */
#include "core/data/piggy_bank.h"

#include <algorithm>

#include "core/records/bean_shop.h"
#include "core/settings/game_setting.h"

namespace ladle::core {

bool IsPiggyBankCollecting() { return PiggyBankState.Get() == 1; }

// at() throws std::out_of_range for a level without an entry.
int PiggyBankCapacity() { return Settings().piggyBankMax.at(BeanShop::PiggyBankLv()); }

bool IsPiggyBankFull() { return PiggyBankHasNum.Get() >= PiggyBankCapacity(); }

void AddPiggyBankVal() {
  if (!IsPiggyBankCollecting()) return;
  // With 95 held, a step of 10 and room for 100, the result is 100 and the other 5 are lost.
  PiggyBankHasNum.Set(std::min(PiggyBankHasNum.Get() + Settings().addPiggyBankGems, PiggyBankCapacity()));
}

}  // namespace ladle::core
