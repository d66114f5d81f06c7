/*
 * Shows the helper page in the form that the hiring state calls for: a list of candidates, the
 * hired helper's details, or the cooldown. Opening the window draws the whole page; after that,
 * change notifications and a periodic check keep it in step with the helper manager. Tapping a
 * candidate's card hands its helper to the window, which keeps a copy for the invite, item and
 * profit buttons. Hiring and refreshing go through the hiring functions, which check the state
 * again, so the buttons here are no guard in themselves.
 */
#include "progression/staff/helper_window.h"

#include <map>
#include <utility>

#include "base/format.h"
#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/requests/equip_requests.h"
#include "core/requests/requests.h"
#include "core/settings/game_setting.h"
#include "core/staff/helper_mgr.h"
#include "core/tables/data_equip.h"
#include "core/utils/time_utils.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/templates/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "floor/actors/outfits.h"
#include "floor/map/game_mgr.h"
#include "progression/staff/helper_equip_quality.h"
#include "progression/staff/helper_hiring.h"
#include "shell/feedback/tips_mgr.h"
#include "shell/texts/text.h"
#include "shell/widgets/price_button.h"
#include "shell/windows/back_key.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::progression {
namespace {

using core::DataMgr;
using core::HelperMgr;
using core::HireState;

// HireEnded counts too, because the helper stays on view while the player decides whether to ask
// again.
bool ShowsHiredHelper(HireState state) {
  return state == HireState::Hired || state == HireState::HireEnded || state == HireState::HiredAgain;
}

std::string ProfitText(const core::BeanHelper& helper) {
  return shell::Text("k_equipSkill_1", HelperMgr::HelperSkillValue(core::EquipSkill::Profit, helper));
}

}  // namespace

void ItemHelperChooseCtr::Bind() {
  OnClick("", [this] {
    // The pointer is to the card's own copy. ShowViewInfo copies it in turn, so the window still
    // has its helper when a new list destroys the cards.
    if (const auto window = HelperWindow::Instance()) window->ShowViewInfo(&beanHelper_);
    core::OrkMgr::Event_helper_page(core::Behavior::click);
  });
}

void ItemHelperChooseCtr::SetData(const core::BeanHelper& helper, int index) {
  beanHelper_ = helper;
  GetNode().SetName("ItemHelperChoose_" + std::to_string(index));
  SetText("tName", helper.name);
  Find("helperEquipCtr").Get<floor::HelperEquipCtr>()->SetSkin(helper);
  // The order fixes the numbering of the icons: 0 is the hat, 1 the clothing, 2 the hand.
  const std::optional<core::EquipAttr>* items[] = {&helper.hat, &helper.clothing, &helper.hand};
  for (int slot = 0; slot < 3; ++slot) {
    engine::Node& back = Find("iEquipQualityBack_" + std::to_string(slot));
    back.SetActive(items[slot]->has_value());
    if (*items[slot]) {
      // Takes the quality that the item carries, whereas the slots in the details view take the
      // table's.
      back.Get<engine::Image>()->SetSprite(
          core::Settings().GetEquipQualitySprites((*items[slot])->quality).equipBg);
    }
  }
  GetNode().SetActive(true);
}

void HelperWindow::Initialized() {
  OnClick("btInvite", &HelperWindow::ClickInvite);
  OnClick("btCloseInfo", &HelperWindow::ClickCloseInviteInfo);
  OnClick("btGiveUp", &HelperWindow::ClickGiveUp);
  OnClick("btAdsAsk", &HelperWindow::ClickAdsAsk);
  OnClick("btProfit", &HelperWindow::ClickProfit);
  OnClick("btCloseProfit", [this] { Find<shell::PanelAnimCtr>("viewHelperProfit").CloseWindow(); });
  OnClick("btAdsRefresh", &HelperWindow::Click_AdsRefresh);
  OnClick("btGemsRefresh", &HelperWindow::Click_GemsRefresh);
  // These numbers index the array in ClickEquip, so both must keep the order hat, clothing, hand.
  OnClick("heqHat/iBack", [this] { ClickEquip(0); });
  OnClick("heqClothing/iBack", [this] { ClickEquip(1); });
  OnClick("heqHand/iBack", [this] { ClickEquip(2); });
  BuildRows();
}

void HelperWindow::BuildRows() {
  engine::Node& content = Find("scrollRect/content");
  // Removed at once, so the old cards don't stand beside the new ones.
  content.DestroyChildrenNow();
  const auto& helpers = DataMgr::helperMgr().helpers();
  for (int index = 0; index < static_cast<int>(helpers.size()); ++index) {
    engine::Instantiate("ItemHelperChooseCtr", content, false)
        .Get<ItemHelperChooseCtr>()
        ->SetData(helpers[index], index);
  }
}

void HelperWindow::OnShowSetData(const Request& /*request*/) {
  // The window may have closed in another state, so every view is hidden before the current one is
  // chosen. In a state without a view of its own, such as ListDue, the panel stays bare until
  // CheckTimeLeft finds the list ready.
  for (const char* view : {"viewChoose", "viewHelperInfo", "viewHelperProfit", "viewCooldown"})
    SetShown(view, false);
  SetShown("Panel", true);
  const HireState state = HelperMgr::HelperState();
  if (state == HireState::Choosing) {
    // Scrolling stays locked while the window opens; WindowShowed frees the vertical axis.
    Find<engine::ScrollView>("scrollRect").SetAxes(false, false);
    SetShown("viewChoose", true);
    if (HelperMgr::RefreshHelperCount.Get() > 0)
      core::NativeBridge::EventShowAdsButton(core::AdsPage::refresh_helper);
  } else if (ShowsHiredHelper(state)) {
    ShowViewInfo(DataMgr::helperMgr().inviteHelperBean());
  } else if (state == HireState::Cooldown) {
    SetShown("viewCooldown", true);
  }
  CheckTimeLeft();
  UpdateButtonState();
  // The check keeps the times current and also brings in the list once the state turns to
  // Choosing.
  timer_ = floor::GameMgr::refreshHandle().Connect([this] { CheckTimeLeft(); });
  core::OrkMgr::Event_helper_page(core::Behavior::expo);
}

void HelperWindow::WindowShowed() { Find<engine::ScrollView>("scrollRect").SetAxes(false, true); }

void HelperWindow::WindowHided() { core::OrkMgr::Event_helper_page(core::Behavior::quit); }

void HelperWindow::OnDataModifyNotify(core::ChangeNotifys kind) {
  // The candidates were drawn anew, which may also have refilled the ad refreshes, so cards and
  // buttons both need redrawing.
  if (kind == core::ChangeNotifys::InitHelper) {
    BuildRows();
    UpdateButtonState();
    return;
  }
  // The balance decides whether the gem refresh is shown as affordable.
  if (kind == core::ChangeNotifys::GemChange) return UpdateButtonState();
  // A change of state can be ignored before the window is up, since OnShowSetData reads the state
  // afresh.
  if (kind != core::ChangeNotifys::ChangeHelperState || !IsWindowShowed()) return;
  const HireState state = HelperMgr::HelperState();
  if (state == HireState::Cooldown) {
    ShowCooldown();
  } else if (ShowsHiredHelper(state)) {
    // The hired states differ in their buttons and time line alone, so the helper's look and items
    // are left as drawn.
    RefreshViewInfo();
  }
  CheckTimeLeft();
}

void HelperWindow::ShowCooldown() {
  for (const char* view : {"viewChoose", "viewHelperInfo", "viewHelperProfit"}) SetShown(view, false);
  SetShown("Panel", true);
  SetShown("viewCooldown", true);
}

void HelperWindow::UpdateButtonState() {
  Find<shell::PriceButton>("btGemsRefresh")
      .SetPrice(std::to_string(HelperMgr::RefreshHelperGemsCost),
                DataMgr::PlayerGems() >= HelperMgr::RefreshHelperGemsCost);
  Find<engine::Button>("btAdsRefresh").SetInteractable(HelperMgr::RefreshHelperCount.Get() > 0);
  SetText("tRefreshHelperCount",
          base::Format("({0}/{1})", HelperMgr::RefreshHelperCount.Get(), HelperMgr::RefreshHelperCountMax));
}

void HelperWindow::ShowViewInfo(const core::BeanHelper* helper) {
  // Without a helper there is nothing to show, so the window closes instead of standing empty.
  if (!helper) return CloseWindow();
  const HireState state = HelperMgr::HelperState();
  // The hired helper's details are the window itself; a candidate's stand over the list.
  SetShown("Panel", !ShowsHiredHelper(state));
  Find<shell::PanelAnimCtr>("viewHelperInfo").ShowWindow(!ShowsHiredHelper(state));
  // The buttons act on this copy later, when the card or record that it came from may have
  // changed.
  selectBeanHelper_ = *helper;
  SetText("tHelperName", helper->name);
  Find("helperEquipCtr").Get<floor::HelperEquipCtr>()->SetSkin(*helper);
  Find<HelperEquipQuality>("heqHat").SetData(helper->hat);
  Find<HelperEquipQuality>("heqClothing").SetData(helper->clothing);
  Find<HelperEquipQuality>("heqHand").SetData(helper->hand);
  SetText("tHelperAllProfit", ProfitText(*helper));
  RefreshViewInfo();
  // Once the hire has ended the player has to answer, by giving up or by watching an ad.
  // RefreshViewInfo has hidden the close button, and the lock holds back the back key as well.
  if (state == HireState::HireEnded) shell::BackKey::SetWindowLock(GetNode());
}

void HelperWindow::RefreshViewInfo() {
  // Undoes the disabling in ClickInvite, so the next candidate opened can be invited.
  Find<engine::Button>("btInvite").SetInteractable(true);
  // Everything that depends on the state is switched off first, so each case below needs to name
  // just what it shows.
  for (const char* view : {"btInvite", "tTimeLeft", "viewAdsInvite"}) SetShown(view, false);
  SetShown("btCloseInfo", true);
  switch (HelperMgr::HelperState()) {
    case HireState::Choosing:
      SetShown("btInvite", true);
      break;
    case HireState::Hired:
    case HireState::HiredAgain:
      SetShown("tTimeLeft", true);
      break;
    case HireState::HireEnded:
      SetShown("viewAdsInvite", true);
      SetShown("btCloseInfo", false);
      core::NativeBridge::EventShowAdsButton(core::AdsPage::helper_again);
      break;
    default:
      break;
  }
}

void HelperWindow::CheckTimeLeft() {
  const std::string left = core::Utils::GetFormatTime(DataMgr::helperMgr().TimeLeft());
  switch (HelperMgr::HelperState()) {
    case HireState::Choosing:
      // Acts just on the change to the list, for example when a cooldown runs out. While the list
      // is already active nothing is touched; otherwise each tick would shut a candidate's details
      // that stand over it.
      if (!Find("viewChoose").IsActive()) {
        for (const char* view : {"viewHelperInfo", "viewHelperProfit", "viewCooldown"}) SetShown(view, false);
        SetShown("Panel", true);
        SetShown("viewChoose", true);
      }
      break;
    case HireState::Hired:
    case HireState::HiredAgain:
      SetText("tTimeLeft", shell::Text("k_leftTime", left));
      break;
    case HireState::Cooldown:
      SetText("tCooldownInfo", shell::Text("k_inviteCooldown", left));
      break;
    default:
      break;
  }
}

// Information only: the item is the helper's, not the player's.
void HelperWindow::ClickEquip(int type) const {
  // No helper is selected until ShowViewInfo has run once.
  if (!selectBeanHelper_ || type < 0 || type > 2) return;
  const std::optional<core::EquipAttr>* items[] = {&selectBeanHelper_->hat, &selectBeanHelper_->clothing,
                                                   &selectBeanHelper_->hand};
  if (!*items[type]) return;
  // The info window gets its own copy of the item, independent of the selection here.
  core::Open(core::EquipInfoRequest{.item = std::make_shared<core::EquipAttr>(**items[type])});
}

void HelperWindow::ClickInvite() {
  // Disabled before the attempt, so a second tap can't send another invitation while the window
  // closes.
  Find<engine::Button>("btInvite").SetInteractable(false);
  if (selectBeanHelper_ && InviteHelper(*selectBeanHelper_)) CloseWindow();
}

void HelperWindow::ClickCloseInviteInfo() {
  // For a hired helper the details are the whole window, so closing them closes it. For a
  // candidate just the details close, and the list beneath remains.
  if (ShowsHiredHelper(HelperMgr::HelperState())) return CloseWindow();
  Find<shell::PanelAnimCtr>("viewHelperInfo").CloseWindow();
}

void HelperWindow::ClickGiveUp() {
  DataMgr::helperMgr().GiveUpAskHelper();
  CloseWindow();
}

void HelperWindow::ClickAdsAsk() {
  core::NativeBridge::TryPlayRewardAd(core::AdsPage::helper_again,
                                      [self = engine::Handle<HelperWindow>(this)] {
                                        // The ad may end after the window is gone, which empties
                                        // the handle. The hire stands first in the condition so
                                        // that the reward is given either way; the handle decides
                                        // just whether there is a window to close.
                                        if (DataMgr::helperMgr().ChooseHelperAdsAgain() && self)
                                          self->CloseWindow();
                                      });
}

void HelperWindow::ClickProfit() {
  if (!selectBeanHelper_) return;
  // The further skills of the items, each summed in the order in which it first comes.
  std::vector<std::pair<core::EquipSkill, int>> totals;
  // Suppose the hat's further skills are A with 10 and B with 5, and the hand item's is A with 20.
  // The totals become A 30 and B 5, in that order. A vector with a linear search keeps the order
  // of arrival, which a sorted map would lose.
  for (const core::EquipAttr* item : selectBeanHelper_->equipAttrs()) {
    const auto skills = DataMgr::dataEquip().GetEquipSkills(item->id);
    // Starts at 1 because an item's first skill is left out of these lines.
    for (std::size_t index = 1; index < skills.size(); ++index) {
      const auto found =
          std::ranges::find(totals, skills[index].SkillKey, &std::pair<core::EquipSkill, int>::first);
      if (found == totals.end()) {
        totals.emplace_back(skills[index].SkillKey, skills[index].SkillValue);
      } else {
        found->second += skills[index].SkillValue;
      }
    }
  }
  std::string lines;
  for (const auto& [skill, total] : totals) {
    // The text's key ends in the skill's number, so each skill that items can carry needs a text
    // under that key.
    lines += shell::Text("k_equipSkill_" + std::to_string(static_cast<int>(skill)), total) + "\n";
  }
  SetText("tPropSkill", lines);
  SetText("tPropAllProfit", ProfitText(*selectBeanHelper_));
  Find<shell::PanelAnimCtr>("viewHelperProfit").ShowWindow(true);
}

void HelperWindow::Click_AdsRefresh() {
  core::NativeBridge::TryPlayRewardAd(core::AdsPage::refresh_helper,
                                      [self = engine::Handle<HelperWindow>(this)] {
                                        // The state or the count may have changed while the ad
                                        // played, so a refused refresh ends here without a tip.
                                        if (!RefreshHelpersByAd()) return;
                                        shell::TipsMgr::CreateTips(shell::Text("k_refreshSuccTip"));
                                        // The refresh and its tip don't need the window; the
                                        // buttons are redrawn if it still exists.
                                        if (self) self->UpdateButtonState();
                                      });
}

void HelperWindow::Click_GemsRefresh() {
  // Refused without a message when the gems fall short or the list is no longer open for choosing.
  // No handle is needed, as all of this runs within the click.
  if (!RefreshHelpersByGems()) return;
  shell::TipsMgr::CreateTips(shell::Text("k_refreshSuccTip"));
  UpdateButtonState();
}

}  // namespace ladle::progression
