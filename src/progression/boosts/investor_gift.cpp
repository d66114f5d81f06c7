/*
 * Pays an investor's offer once, in gems if it has any and otherwise in gold, then counts the
 * claim as task progress and announces it to listeners.
 */
#include "progression/boosts/investor_gift.h"

#include <utility>

#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"

namespace ladle::progression {

bool InvestorGift::Claim() {
  using core::DataMgr;
  // The flag falls before anything is paid, so a repeated call returns false and grants nothing.
  if (!std::exchange(isDue_, false)) return false;
  if (IsGems()) {
    DataMgr::SetPlayerGems(DataMgr::PlayerGems() + offer_.gems);
    DataMgr::beanPlayer().Save();
    core::OrkMgr::Event_gem_get(core::OrkGemType::subsidy_gems, static_cast<double>(offer_.gems),
                                Placement());
    core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::GemChange);
  } else {
    // Gold is paid only when the offer has no gems.
    DataMgr::GrantPlayerGold(offer_.gold);
  }
  DataMgr::UpdateTaskProgress(core::TaskType::ClaimInvestor, 1);
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::ClaimLnvestor);
  return true;
}

}  // namespace ladle::progression
