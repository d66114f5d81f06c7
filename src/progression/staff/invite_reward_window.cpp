/*
 * Shows the stored rows of a showing and turns taps into claims. OnShowSetData loads the rows and
 * builds one view for each; a view keeps a handle to the window and its index, and claims through
 * the window's InviteRewards, which decides whether a gem is due. Closing claims whatever is left.
 */
#include "progression/staff/invite_reward_window.h"

#include "core/requests/requests.h"
#include "engine/templates/templates.h"
#include "engine/ui/scroll_view.h"
#include "floor/actors/outfits.h"
#include "shell/audio/audio_mgr.h"
#include "shell/feedback/ui_fly_mgr.h"
#include "shell/texts/text.h"

namespace ladle::progression {

void ItemInviteRewardCtr::Bind() {
  OnClick("btClaim", [this] {
    // Claim gives 0 for a row that is already paid, so a second tap brings neither a flying gem
    // nor a sound.
    if (!window_ || window_->rewards().Claim(index_) == 0) return;
    shell::UIFlyMgr::CreatFlyRes(shell::ResType::Gem, Find("btClaim").Position(), 1);
    shell::AudioMgr::PlaySound(shell::SoundName::GetGems);
    GetNode().SetActive(false);
  });
}

void ItemInviteRewardCtr::SetData(InviteRewardWindow& window, int index) {
  window_ = &window;
  index_ = index;
  const core::BeanHelper& player = window.rewards().rows().at(index).player;
  GetNode().SetName("ItemInviteReward_" + std::to_string(index));
  SetText("tName", shell::Text("k_invitedUC", player.name));
  Find("helperEquipCtr").Get<floor::HelperEquipCtr>()->SetSkin(player);
  GetNode().SetActive(true);
}

void InviteRewardWindow::OnShowSetData(const Request& request) {
  closeShowPack_ = request.closeShowPack;
  Find<engine::ScrollView>("scrollRect").SetAxes(false, false);
  SetShown("viewReward", false);
  SetShown("viewNobodyHireYour", false);
  // The rows were drawn and stored as the showing was taken.
  if (rewards_.Load()) {
    InitPlayer();
  } else {
    SetShown("viewNobodyHireYour", true);
  }
}

void InviteRewardWindow::InitPlayer() {
  SetShown("viewReward", true);
  engine::Node& content = Find("scrollRect/content");
  // Rows of an earlier showing go first, or they would stay above the new ones.
  content.DestroyChildrenNow();
  for (int index = 0; index < static_cast<int>(rewards_.rows().size()); ++index) {
    engine::Node& row = engine::Instantiate("ItemInviteRewardCtr", content, false);
    row.Get<ItemInviteRewardCtr>()->SetData(*this, index);
    // A row claimed before a crash stays claimed.
    if (rewards_.rows()[index].claimed) row.SetActive(false);
  }
}

void InviteRewardWindow::WindowShowed() { Find<engine::ScrollView>("scrollRect").SetAxes(false, true); }

void InviteRewardWindow::WindowHided() {
  if (closeShowPack_) core::Open(core::AutoShowPackRequest{});
}

void InviteRewardWindow::CloseWindow() {
  // With six rows and two claimed, this pays 4 gems in one flight. With none left there is no
  // flight, but the call is still needed: it also deletes the stored showing.
  if (const int gems = rewards_.ClaimRest(); gems > 0) {
    shell::UIFlyMgr::CreatFlyRes(shell::ResType::Gem, Find("Panel").Position(), gems);
    shell::AudioMgr::PlaySound(shell::SoundName::GetGems);
  }
  BaseWindow::CloseWindow();
}

}  // namespace ladle::progression
