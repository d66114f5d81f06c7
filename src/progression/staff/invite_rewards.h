// The players who took the player on as their helper while the player was away, each worth a gem. A
// showing pays its own rows once: row by row, and what is left when it closes.
#pragma once

#include <vector>

#include "core/staff/bean_helper.h"

namespace ladle::progression {

class InviteRewards {
 public:
  // True when somebody hired the player: a fresh list of six. Otherwise the list is empty.
  bool Draw();
  const std::vector<core::BeanHelper>& players() const { return players_; }
  bool IsClaimed(int index) const { return claimed_.at(index); }

  // Each grants and stores the gems, and gives how many: one for a row not yet claimed, and then the
  // rest once.
  int Claim(int index);
  int ClaimRest();

 private:
  std::vector<core::BeanHelper> players_;
  std::vector<bool> claimed_;
};

}  // namespace ladle::progression
