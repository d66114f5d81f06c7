/*
 * Fills a card from the chapter's task table and keeps its button in step with the player's gold.
 * SetData binds the card to a task group; from then on gold notifications recompute the price,
 * whether it can be paid and the guide arrow while the card is enabled. A click goes through
 * BuyUpgradeTask, and only a successful purchase plays the sound, may hide the card and may send a
 * gem to the piggy bank.
 */
#include "progression/upgrades/item_upgrade_task_ctr.h"

#include "core/data/data_mgr.h"
#include "core/data/piggy_bank.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_chapter.h"
#include "core/tables/data_upgrade_task.h"
#include "progression/upgrades/task_figures.h"
#include "progression/upgrades/upgrade_task_window.h"
#include "progression/upgrades/upgrade_tasks.h"
#include "shell/audio/audio_mgr.h"
#include "shell/texts/my_text.h"
#include "shell/windows/hud.h"

namespace ladle::progression {
namespace {

using core::DataMgr;

std::string_view IconOf(const core::GameDatas::UpgradeTask& task) {
  return task.IconName == core::kDeskTaskIcon ? "emoji:🪑" : std::string_view(task.IconName);
}

// Tasks of a kind share a colour.
std::string_view CellOf(core::UpgradeType type) {
  using enum core::UpgradeType;
  switch (type) {
    case MachineProfit:
      return "ui/cell:leaf";
    case CookFaster:
      return "ui/cell:plum";
    case AllProfit:
      return "ui/cell:tomato";
    case HireWaiter:
    case HireWaiterAlt:
    case HireChef:
      return "ui/cell:teal";
    case UnlockDesk:
    case UnlockDeskAlt:
    case UnlockPlace:
      return "ui/cell:sky";
    default:
      return "ui/cell:carrot";
  }
}

}  // namespace

void ItemUpgradeTaskCtr::Bind() {
  btUpgrade_ = Find<shell::PriceButton>("btUpgrade");
  guideArrow_ = Find("guideArrow");
  OnClick("btUpgrade", &ItemUpgradeTaskCtr::ClickUpgrade);
}

void ItemUpgradeTaskCtr::OnEnable() {
  // OnDisable drops this subscription, so the refresh that follows makes up for gold changes
  // missed while the card was disabled.
  goldChange_ =
      core::ChangeNotify::Subscribe(core::ChangeNotifys::GoldChange, [this] { RefreshCostState(); });
  RefreshCostState();
}

void ItemUpgradeTaskCtr::SetData(int group) {
  // Its texts may be asked for again while the next restaurant is already loading.
  const auto table = DataMgr::GetData<core::DataUpgradeTask>();
  groupId_ = group;
  isInit_ = true;
  SetSprite("cell", CellOf(table->GetTaskType(group)));
  SetSprite("imgIcon", IconOf(*table->GetUpgradeData(group)));
  Find<shell::MyText>("tTaskName").SetT([=](shell::MyText& text) {
    text.SetText(table->GetTaskName(group));
  });
  Find<shell::MyText>("tTaskInfo").SetT([=](shell::MyText& text) {
    text.SetText(HighlightFigures(table->GetTaskInfo(group)));
  });
  RefreshCostState();
}

void ItemUpgradeTaskCtr::CheckFirstTask() const {
  const auto hud = shell::Hud::Instance();
  if (hud && DataMgr::PlayerGold() >= UpgradeTaskPrice(groupId_))
    hud->SetShowButton(shell::ButtonName::BtUpgrade);
}

void ItemUpgradeTaskCtr::RefreshCostState() {
  // Group 0 is a real task and also the field's initial value, so isInit_ is what tells a card
  // that has been set from one that has not. A bought task keeps its last price on the button.
  if (!isInit_ || !DataMgr::HasChapter() || DataMgr::beanChapter().IstUpgradeTaskUnlock(groupId_)) return;
  const core::Long3 price = UpgradeTaskPrice(groupId_);
  btUpgrade_->SetPrice(price.ToFormatString(), DataMgr::PlayerGold() >= price);
  guideArrow_->SetActive(groupId_ == 0 && IsUpgradeTutorialDue());
}

void ItemUpgradeTaskCtr::ClickUpgrade() {
  // The purchase rearranges the list, and may hand the HUD's card another task.
  const engine::Vec2 button = btUpgrade_->GetNode().Position();
  const int group = groupId_;
  if (!BuyUpgradeTask(group)) return;
  // If the group changed during the purchase, the card already stands for another task and has to
  // stay visible.
  if (groupId_ == group) SetActive(false);
  shell::AudioMgr::PlaySound(shell::SoundName::UpgreadeSucc);
  // A purchase from the HUD's card while the window is closed sends no gem, as Instance() is used
  // here without a check.
  if (core::IsPiggyBankCollecting() && shell::IsShowed<core::UpgradeTaskRequest>()) {
    UpgradeTaskWindow::Instance()->CreatePiggyBankGems(button);
  }
}

}  // namespace ladle::progression
