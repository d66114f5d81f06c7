/*
 * Lists the rewards owed in numbered slots and grants them when the player confirms. Showing takes
 * the back key away and hiding gives it back. A claim that succeeds closes the window; one that
 * fails opens a tip and leaves the window up, so the player can press again.
 */
#include "clubs/windows/guild_be_kick_window.h"

#include <fmt/core.h>

#include "clubs/club_rewards.h"
#include "core/requests/tip_requests.h"
#include "inventory/rewards/reward_base.h"
#include "shell/texts/text.h"
#include "shell/windows/back_key.h"

namespace ladle::clubs {

void GuildBeKickWindow::Load(const engine::Attributes& attributes) {
  BaseWindow::Load(attributes);
  oneRowCountHeight_ = attributes.Float("oneRowCountHeight", oneRowCountHeight_);
  twoRowCountHeight_ = attributes.Float("twoRowCountHeight", twoRowCountHeight_);
}

// Only its confirm answers a notice: what it shows is paid, and the next notice waits for it.
void GuildBeKickWindow::Initialized() {
  SetCanClickShieldClose(false);
  OnClick("btComfirm", &GuildBeKickWindow::Click_Comfirm);
}

void GuildBeKickWindow::OnShowSetData(const Request& request) {
  shell::BackKey::SetCantUseBackspaceClose(true);
  // A claim still unanswered from an earlier showing would otherwise leave the button dead.
  isClaiming_ = false;
  int row = 0;
  for (const auto& [type, value] : request.rewards) {
    if (row >= kRows) break;
    // Slot names count from 1, so the row is raised before the name is built: the first reward
    // goes to itemGuildRewards_1.
    engine::Node& slot = Find(fmt::format("itemGuildRewards_{}", ++row));
    slot.SetActive(true);
    slot.Get<inventory::RewardBase>()->SetData(static_cast<core::RewardType>(type), value);
  }
  while (row < kRows) Find(fmt::format("itemGuildRewards_{}", ++row)).SetActive(false);
  SetShown("goInfo", request.rewards.empty());
  SetShown("goScroll", !request.rewards.empty());
  Find("Panel").SetHeight(request.rewards.size() < 4 ? oneRowCountHeight_ : twoRowCountHeight_);
}

void GuildBeKickWindow::WindowHided() { shell::BackKey::SetCantUseBackspaceClose(false); }

void GuildBeKickWindow::Click_Comfirm() {
  // A second press while a claim is under way is dropped, so one notice does not start two claims.
  if (isClaiming_) return;
  isClaiming_ = true;
  ClaimRemovalRewards(GetRequest(), [self = engine::Handle<GuildBeKickWindow>(this)](bool claimed) {
    // The answer may come after the window is gone.
    if (!self) return;
    self->isClaiming_ = false;
    if (claimed) {
      self->CloseWindow();
    } else {
      core::Open(core::TipWindowRequest{.text = shell::Text("k_getKickRewardFailInfo")});
    }
  });
}

}  // namespace ladle::clubs
