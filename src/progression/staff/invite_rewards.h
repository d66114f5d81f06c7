// The players who took the player on as their helper while the player was away, each worth a gem. A
// showing pays its own rows once: row by row, and what is left when it closes. Its rows are stored as they
// are drawn, and each claim with its gems, so that a showing that a crash cut short is shown again.
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "core/staff/bean_helper.h"

namespace ladle::progression {

struct InviteRewardRow {
  core::BeanHelper player;
  bool claimed = false;
};
BOOST_DESCRIBE_STRUCT(InviteRewardRow, (), (player, claimed))

class InviteRewards {
 public:
  // Whether a showing that has not been closed is stored.
  static bool IsWaiting();

  // True when somebody hired the player: a fresh list of six, stored. Otherwise the list is empty and
  // nothing is stored.
  bool Draw();
  // The stored showing, if one waits. False leaves the list empty.
  bool Load();
  const std::vector<InviteRewardRow>& rows() const { return rows_; }

  // Each grants and stores the gems, and gives how many: one for a row not yet claimed, and then the
  // rest once, which closes the showing.
  int Claim(int index);
  int ClaimRest();

 private:
  void Store() const;

  std::vector<InviteRewardRow> rows_;
};

}  // namespace ladle::progression
