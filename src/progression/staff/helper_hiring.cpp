/*
 * Carries out the player's choices while a helper is being chosen. Each action first checks that
 * state, then either hires the candidate or pays for a refresh and marks a new list as due. The
 * list itself is drawn later by the floor, so callers must not expect new candidates on return.
 */
#include "progression/staff/helper_hiring.h"

#include "core/analytics/attribution.h"
#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_player.h"
#include "core/staff/helper_mgr.h"

namespace ladle::progression {
namespace {

using core::DataMgr;
using core::HelperMgr;

bool IsChoosing() { return HelperMgr::HelperState() == core::HireState::Choosing; }

// The floor's next check draws the list.
void AskForNewList() {
  HelperMgr::RefreshHelperCountTotal.Set(HelperMgr::RefreshHelperCountTotal.Get() + 1);
  // Set by the first refresh and left at 1 by later ones.
  if (HelperMgr::FirstRefreshHelper.Get() == 0) HelperMgr::FirstRefreshHelper.Set(1);
  HelperMgr::SetHelperState(core::HireState::ListDue);
}

}  // namespace

bool InviteHelper(const core::BeanHelper& candidate) {
  if (!IsChoosing()) return false;
  const int refreshes = HelperMgr::RefreshHelperCountTotal.Get();
  // Cleared before the hire and put back if the manager refuses, so a failed invitation leaves the
  // count as it was.
  HelperMgr::RefreshHelperCountTotal.Set(0);
  if (!DataMgr::helperMgr().ChooseHelper(candidate)) {
    HelperMgr::RefreshHelperCountTotal.Set(refreshes);
    return false;
  }
  core::OrkMgr::Event_helper_page(core::Behavior::invite);
  core::OrkMgr::OnAttributionEvent48HNormalMode(core::Attribution::Event_1_48h_normal_invite);
  return true;
}

bool RefreshHelpersByAd() {
  if (!IsChoosing() || HelperMgr::RefreshHelperCount.Get() <= 0) return false;
  HelperMgr::RefreshHelperCount.Set(HelperMgr::RefreshHelperCount.Get() - 1);
  // Raised before the list falls due, so the drawing can tell a refresh by ad from one by gems.
  DataMgr::helperMgr().isAdsRefreshHelper = true;
  AskForNewList();
  return true;
}

bool RefreshHelpersByGems() {
  const std::int64_t gems = DataMgr::PlayerGems();
  // Having exactly the cost is enough.
  if (!IsChoosing() || gems < HelperMgr::RefreshHelperGemsCost) return false;
  DataMgr::SetPlayerGems(gems - HelperMgr::RefreshHelperGemsCost);
  DataMgr::beanPlayer().Save();
  AskForNewList();
  core::OrkMgr::Event_gem_use(core::OrkGemType::refresh_helper, HelperMgr::RefreshHelperGemsCost);
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::GemChange);
  return true;
}

}  // namespace ladle::progression
