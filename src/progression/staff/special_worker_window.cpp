/*
 * Runs the window that calls the special workers, and the panels that list what their levels add.
 * Initialized wires both layouts once, OnShowSetData picks the one to show by the vault's bonus,
 * and RefreshHud fills both from the player's level and the day's count. Both ways of calling the
 * workers end in Click_FreeInvite, one directly and one after an ad. ShowWorkerAbilities is shared
 * by the window and the panel of all levels.
 */
#include "progression/staff/special_worker_window.h"

#include <array>
#include <string_view>

#include "base/format.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/numbers/device_format.h"
#include "core/records/bean_player.h"
#include "core/records/bean_vault.h"
#include "core/settings/game_setting.h"
#include "core/staff/special_workers.h"
#include "core/tables/data_worker.h"
#include "engine/templates/templates.h"
#include "progression/staff/worker_abilities.h"
#include "shell/texts/my_text.h"
#include "shell/texts/text.h"

namespace ladle::progression {
namespace {

using core::DataMgr;
using core::SpecialWorkers;

// The abilities of the levels, then the extra workers.
constexpr int kAbilityLines = 6;
constexpr int kExtraWorkerLine = kAbilityLines - 1;
// The products of the levels after the first, one each, below the highest.
constexpr int kLevelProducts = 4;

// The time is held in seconds, so 600 is shown as 10.
std::string MinutesText(bool isFree) {
  return core::InDeviceFormat(base::FormatNumber(SpecialWorkers::GetSpecialWorkerActiavteTime(isFree) / 60));
}

std::string AbilityLine(int index) { return "tAbillity_" + std::to_string(index); }

// The window's two layouts: without the vault's longer calls, and with them. The second's texts and buttons
// are named with a 2.
constexpr std::array<std::string_view, 2> kLayouts{"viewInfo1", "viewInfo2"};

std::string Named(std::string_view name, bool vault) { return std::string(name) + (vault ? "2" : ""); }

}  // namespace

// The panel must hold ability_0 to ability_5 with their labels. Lines that do not apply are hidden
// rather than removed, so the same panel can be filled again for another level.
void ShowWorkerAbilities(engine::Node& panel, std::optional<int> level) {
  const core::DataWorker& table = DataMgr::dataWorker();
  const auto& rows = table.workers();
  for (int index = 0; index < kExtraWorkerLine; ++index) {
    const bool shown = index < static_cast<int>(rows.size()) && (!level || *level >= index);
    panel.Find("ability_" + std::to_string(index)).SetActive(shown);
    if (shown) panel.Find<engine::Label>(AbilityLine(index)).SetText(WorkerAbilityText(rows[index]));
  }
  // A given level asks for the present number of workers, no level for the number over all levels.
  // At 0 the line is hidden.
  const int workers = level ? table.GetWorkerNum() : table.GetAllAddWorkerNum();
  panel.Find("ability_" + std::to_string(kExtraWorkerLine)).SetActive(workers > 0);
  panel.Find<engine::Label>(AbilityLine(kExtraWorkerLine)).SetText(ExtraWorkerText(workers));
}

void SpecialWorkerWindow::Initialized() {
  // Both layouts are wired, because which of them is visible is decided anew at each showing.
  for (const bool vault : {false, true}) {
    engine::Instantiate("WorkerLevelProducts", Find(Named("btUpgrade", vault)));
    OnClick(Named("btFree", vault), [this] { Click_FreeInvite(true); });
    OnClick(Named("btAds", vault), &SpecialWorkerWindow::Click_Invite);
    OnClick(Named("btAbout", vault), [this] { Find<shell::PanelAnimCtr>("viewAbout").ShowWindow(true); });
  }
  engine::Instantiate("WorkerTopProduct", Find("viewTopProduct"));
  OnClick("btCloseAbout", [this] { Find<shell::PanelAnimCtr>("viewAbout").CloseWindow(); });
  OnClick("btCloseUpgradeToMax",
          [this] { Find<shell::PanelAnimCtr>("viewPurchaseUpgradeToMax").CloseWindow(); });
  OnClick("viewPurchaseUpMax",
          [this] { Find<ViewUpgradeToMaxCtr>("viewPurchaseUpgradeToMax").ShowWindow(); });
}

void SpecialWorkerWindow::OnShowSetData(const Request& /*request*/) {
  SetShown("viewAbout", false);
  SetShown("viewPurchaseUpgradeToMax", false);
  for (const bool vault : {false, true}) {
    Find<shell::MyText>(Named("tFreeInfo", vault)).SetT([](shell::MyText& text) {
      text.SetText(shell::Text("k_shInfo_4", MinutesText(true)));
    });
    Find<shell::MyText>(Named("tAdsInfo", vault)).SetT([](shell::MyText& text) {
      text.SetText(base::Format("{0} {1}", MinutesText(false), shell::Text("key_minutes")));
    });
  }
  const float bonus = DataMgr::beanVault().GetVaultVal(core::VaultGroup::AdBoostTime);
  // Any bonus above 0 selects the second layout, where a bonus of 2 reads x2.
  isActivateTimeVault_ = bonus > 0;
  SetShown(kLayouts[0], !isActivateTimeVault_);
  SetShown(kLayouts[1], isActivateTimeVault_);
  SetText("tTimePlus", core::InDeviceFormat(base::Format("x{0}", bonus)));
  core::NativeBridge::EventShowAdsButton(core::AdsPage::special_worker);
}

void SpecialWorkerWindow::RefreshHud() {
  // The level is zero-based here and in the table; only the label adds 1, so level 0 reads as the
  // first.
  const int level = DataMgr::beanPlayer().SpecialWorkerLv();
  const bool isFirst = SpecialWorkers::SpecialWorkerState() == core::WorkerState::NeverInvited;
  // The product that raises the workers to the next level; the highest is sold in the panel of all levels.
  const bool canUpgrade = level < DataMgr::dataWorker().GetWorkerLvMax();
  const int max = core::Settings().inviteNpcCountMax;
  for (const bool vault : {false, true}) {
    SetShown(Named("btFree", vault), isFirst);
    SetShown(Named("btAds", vault), !isFirst);
    SetText(Named("tWorkerLv", vault), shell::Text("k_level", level + 1));
    const std::string upgrade = Named("btUpgrade", vault);
    SetShown(upgrade, canUpgrade);
    for (int product = 0; product < kLevelProducts && canUpgrade; ++product) {
      // Product n leads from level n to the next, so at level 2 just upgrade_2 is shown. At the
      // highest level the loop is skipped, as the button around the products is hidden.
      SetShown(upgrade + "/upgrade_" + std::to_string(product), product == level);
    }
    // Shows the calls still left today: with a maximum of 5 and 2 used, (3/5).
    SetText(Named("tCount", vault),
            base::Format("({0}/{1})", max - SpecialWorkers::CurrDayInviteNpcCount.Get(), max));
    ShowWorkerAbilities(Find(kLayouts[vault ? 1 : 0]), level);
  }
  SetShown("viewPurchaseUpMax", canUpgrade);
}

void SpecialWorkerWindow::OnDataModifyNotify(core::ChangeNotifys kind) {
  if (kind == core::ChangeNotifys::UpgradeWorker) RefreshHud();
}

// Serves the free button with true and the finished ad with false. The window closes only if the
// workers were activated; otherwise it stays open.
void SpecialWorkerWindow::Click_FreeInvite(bool isFree) {
  if (SpecialWorkers::ActivateWorker(isFree)) CloseWindow();
}

void SpecialWorkerWindow::Click_Invite() {
  // The callback runs when the ad is done, by which time the window may be gone. The handle then
  // tests false, where a bare this would dangle.
  core::NativeBridge::TryPlayRewardAd(core::AdsPage::special_worker,
                                      [self = engine::Handle<SpecialWorkerWindow>(this)] {
                                        if (self) self->Click_FreeInvite(false);
                                      });
}

void ViewUpgradeToMaxCtr::ShowWindow() {
  // No level is passed, so the lines do not stop at the player's own level.
  ShowWorkerAbilities(GetNode(), std::nullopt);
  GetNode().Get<shell::PanelAnimCtr>()->ShowWindow(true);
}

// Filled on each enabling rather than once, so a level gained in the meantime is marked when the
// row is next enabled.
void ItemWorkerAbilityCtr::OnEnable() {
  const core::DataWorker& table = DataMgr::dataWorker();
  const core::GameDatas::Worker& row = table.GetWorkerData(lv_);
  SetText("tLv", shell::Text("k_level", lv_ + 1));
  SetText("tAbility1", WorkerAbilityText(row));
  SetText("tAbility2", ExtraWorkerText(row.addWorkerNum));
  SetShown("tAbility2", row.addWorkerNum > 0);
  // Reached levels include the current one: a player at level 2 has levels 0, 1 and 2 marked.
  SetShown("goActivate", DataMgr::beanPlayer().SpecialWorkerLv() >= lv_);
}

}  // namespace ladle::progression
