/*
 * Shows one machine's level, income, cooking time and price, and plays out what an upgrade brings.
 * Show binds the machine and draws everything; after that a tap runs ClickUpgrade, which asks the
 * machine to upgrade, redraws, and then starts the call-outs and flying rewards. RefreshLevel
 * redraws the stars and reward icons as well, while RefreshUpgradeData covers just the texts and
 * the price, so it can be repeated cheaply whenever gold changes.
 */
#include "hud/bubbles/machine_upgrade_ctr.h"

#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_chapter.h"
#include "core/tables/data_machine.h"
#include "engine/tween/motions.h"
#include "engine/view/groups.h"
#include "hud/main/completion.h"
#include "shell/audio/audio_mgr.h"
#include "shell/feedback/fly_target.h"
#include "shell/feedback/ui_fly_mgr.h"
#include "shell/texts/text.h"
#include "shell/widgets/ui_utils.h"

namespace ladle::hud {
namespace {

using core::DataMgr;
using shell::UIFlyMgr;

constexpr float kCallOutSeconds = 2;

// The gems of the next level that has any.
int NextGemReward(int groupId, int level) {
  // The first match wins, so the rows are expected in rising order of level. With gems at levels
  // 10 and 25, a machine at level 10 gets the reward of 25, because its own level no longer
  // counts.
  for (const auto* row : DataMgr::dataFood().GetFoods(groupId)) {
    if (row->FoodLv > level && row->RewardGems > 0) return row->RewardGems;
  }
  return 0;
}

}  // namespace

void MachineUpgradeCtr::Bind() {
  starProgressState_ = Find<StarProgressState>("starProgress");
  btUpgrade_ = Find<shell::PriceButton>("btUpgrade");
  OnClick("btUpgrade", &MachineUpgradeCtr::ClickUpgrade);
  OnClick("btDebugUpgradeToMax", [this] {
    machine_->DebugClickUpgradeMax();
    RefreshLevel();
  });
}

void MachineUpgradeCtr::Show(floor::MachineCtr& machine) {
  machine_ = machine;
  SetSprite("cell/iIcon", machine.FoodIcon());
  SetShown("btDebugUpgradeToMax", core::NativeBridge::IsDebug());
  // The same view serves one machine after another, so call-outs from the last one are put away.
  SetShown("viewProfitBonus", false);
  SetShown("viewMachineBonus", false);
  RefreshLevel();
  // The check at the last upgrade is skipped if a window was open just then.
  if (DataMgr::beanChapter().IsMachineMaxLv(machine.groupId())) CheckEventTaskFinish();

  engine::Node& body = Find("body");
  // A quick stretch to 105% height and back. It scales the body and not the bubble's own node,
  // which ViewCtr is scaling at the same time to open it.
  engine::Sequence(body)
      .Append(engine::ScaleTo(body, {1, 1.05f}, 0.05f))
      .Append(engine::ScaleTo(body, 1, 0.1f));
}

void MachineUpgradeCtr::RefreshUpgradeData() {
  const int group = machine_->groupId();
  SetText("tLevel", shell::Text("k_level", machine_->Level()));
  SetText("tFoodName", DataMgr::dataMachine().GetMachineName(group));
  SetText("tIncome", DataMgr::beanChapter().GetFoodPrice(group).ToDisplayString());
  SetText("tTime", base::Format("{0:0.#}s", machine_->GetCookingTime(true)));
  btUpgrade_->SetPrice(floor::GetUpgradeCost(group).ToFormatString(), floor::CanAffordMachine(group));
}

void MachineUpgradeCtr::RefreshLevel() {
  const int group = machine_->groupId();
  const bool isMax = DataMgr::beanChapter().IsMachineMaxLv(group);
  RefreshUpgradeData();
  starProgressState_->SetStar(DataMgr::dataFood(), group, machine_->Level());
  // SetStar has just written the level and its target here. At the top level there is no target
  // left, so the bare level replaces it, and this has to come after that call.
  if (isMax) SetText("imgProgress/tValue", std::to_string(machine_->Level()));
  SetShown("btUpgrade", !isMax);
  SetShown("btMax", isMax);
  RefreshRewardIcons(isMax);
}

void MachineUpgradeCtr::RefreshRewardIcons(bool isMax) const {
  const core::GameMode mode = DataMgr::gameMode();
  // Gems are promised only in these two modes and below the top level; the merchant's gems follow
  // the same rule.
  const bool paysGems = !isMax && (mode == core::GameMode::Normal || mode == core::GameMode::Endless);
  const int gems = NextGemReward(machine_->groupId(), machine_->Level());
  SetText("tGems", base::Format("+{0}", gems));
  SetShown("objGems", paysGems && gems > 0);
  // The icon also needs the merchant's counter on the screen, since that is where its gems fly.
  SetShown("objMerchantGem", paysGems && core::GameEventMgr::IsShowMerchantEvent() &&
                                 shell::FlyTarget::IsShown(shell::FlyPlace::MerchantGems));
  SetShown("objOxygen", !isMax && mode == core::GameMode::Summer);
}

void MachineUpgradeCtr::ClickUpgrade() {
  // An empty result leaves the bubble as it is, with no call-outs or rewards.
  const std::optional<floor::MachineUpgrade> upgrade = machine_->ClickUpgrade();
  if (!upgrade) return;
  // Comes before GetStarGems, because it lights the new star from which the pass star flies.
  RefreshLevel();
  ShowCallOuts();
  GetStarGems(*upgrade);
}

void MachineUpgradeCtr::ShowCallOuts() const {
  // The level is read after the upgrade, so this is the row of the level just reached.
  const auto& row = *DataMgr::dataFood().GetFood(machine_->groupId(), machine_->Level());
  if (row.ProfitBonus > 0) {
    SetText("tProfitBonus", shell::Text("k_profitBonus", row.ProfitBonus));
    ShowCallOut("viewProfitBonus", 0);
  }
  // The short delay lets this call-out follow the other when one level brings both.
  if (row.MachineBonusNum > 0) ShowCallOut("viewMachineBonus", 0.15f);
}

void MachineUpgradeCtr::ShowCallOut(std::string_view name, float delay) const {
  engine::Node& node = Find(name);
  auto& group = node.Find<engine::CanvasGroup>("");
  // Upgrades can follow each other faster than a call-out lasts. Without this, the earlier run
  // would fade and hide the one that starts now.
  engine::KillTweens(node);
  node.SetActive(true);
  node.SetScale(0);
  group.SetAlpha(0);
  // With a delay of 0.15 it appears at 0.15 seconds, starts to go at 2.15 and is hidden at 2.35,
  // when the slower of the last two tweens ends.
  engine::Sequence(node)
      .Insert(delay, engine::FadeTo(group, 1, 0.1f))
      .Insert(delay, engine::ScaleTo(node, 1, 0.2f))
      .Insert(delay + kCallOutSeconds, engine::FadeTo(group, 0, 0.1f))
      .Insert(delay + kCallOutSeconds, engine::ScaleTo(node, 0, 0.2f))
      .OnComplete([&node] { node.SetActive(false); });
}

void MachineUpgradeCtr::GetStarGems(const floor::MachineUpgrade& upgrade) {
  // A star that brings no gems still gets their sound, but nothing flies.
  if (upgrade.gems > 0) {
    UIFlyMgr::CreateGemsFly(TakeIcon("objGems"));
  } else if (upgrade.isGetStar) {
    shell::AudioMgr::PlaySound(shell::SoundName::GetGems);
  }
  if (upgrade.merchantGems > 0) UIFlyMgr::CreateMerchantGemsFly(TakeIcon("objMerchantGem"));
  if (upgrade.oxygen > 0) UIFlyMgr::CreateOxygenFly(TakeIcon("objOxygen"));
  if (upgrade.passExp && shell::FlyTarget::IsShown(shell::FlyPlace::Pass)) {
    // The star is looked up when the delay ends, so the flight starts from wherever it is by then.
    Invoke(0.05f, [this] {
      UIFlyMgr::CreateStarFly(shell::Utils::ScreenCenterOf(starProgressState_->LatestStar()),
                              starProgressState_->FlyStarSprite());
    });
  }
}

engine::Vec2 MachineUpgradeCtr::TakeIcon(std::string_view name) const {
  engine::Node& icon = Find(name);
  // A second reward may come while the icon still grows back from the first; it then starts again
  // from nothing.
  engine::KillTweens(icon);
  icon.SetScale(0);
  engine::ScaleTo(icon, 1, 0.1f).SetDelay(0.5f).SetEase(engine::Ease::OutBack);
  return icon.Position();
}

}  // namespace ladle::hud
