/*
 * Shows the current city's pass: its ladder of rewards, the progress towards the next level and
 * the purchase. Initialized wires it once and starts BuildRows, which fills itemPassCtrs_ over
 * several frames, so whatever walks that list sees only the rows made so far. A payment leaves
 * through OnPay and comes back in Purchased, which hands out the reward and redraws.
 */
#include "store/pass/pass_window.h"

#include "base/format.h"
#include "core/billing/billing_manager.h"
#include "core/billing/purchase_reward.h"
#include "core/data/data_mgr.h"
#include "core/records/bean_pass.h"
#include "core/records/bean_player.h"
#include "core/staff/bean_helper.h"
#include "core/tables/data_city.h"
#include "core/tables/data_equip.h"
#include "engine/templates/templates.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "floor/actors/outfits.h"
#include "shell/texts/my_text.h"
#include "shell/widgets/ui_utils.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::store {
namespace {

using core::DataMgr;

constexpr float kLocationDelay = 0.1f;

int CurrentCityPass() {
  // The unsigned cast lets one comparison catch both ends: a negative city becomes a huge number
  // and gives -1 too.
  const auto city = static_cast<std::size_t>(DataMgr::CurrCity());
  return city < std::size(core::kAreaPassProducts) ? core::kAreaPassProducts[city] : -1;
}

std::optional<core::EquipAttr> OutfitItem(int equipId) {
  const core::GameDatas::Equip* row = DataMgr::dataEquip().GetEquip(equipId);
  if (!row) return std::nullopt;
  // The look goes by the row's Group, not by the `equipId` that found the row.
  return core::EquipAttr{.id = row->Group, .quality = row->Quality, .type = row->Type};
}

}  // namespace

std::string PassWindow::Sku() {
  const core::PurchaseData* product = core::BillingManager::FindById(CurrentCityPass());
  return product ? product->sku : "";
}

void PassWindow::Initialized() {
  // Only a pattern for BuildRows to clone, never a row itself.
  Find("preItemPass").SetActive(false);
  OnClick("btBuy", &PassWindow::OnPay);
  OnClick("btHelp", [this] { Find<shell::PanelAnimCtr>("viewHelp").ShowWindow(true); });
  OnClick("btCloseHelp", [this] { Find<shell::PanelAnimCtr>("viewHelp").CloseWindow(); });
  SetShown("viewHelp", false);
  // Held from here until OnDestroy, whether the window is open or not, so a payment that arrives
  // after it was closed is still handled.
  delivery_ =
      core::BillingManager::paySuccessCallBack().Connect([this](const std::string& sku) { Purchased(sku); });
  builder_.StartRoutine(BuildRows());
  DressCharacter();
}

void PassWindow::OnDestroy() { delivery_ = {}; }

// One row a frame, so that a long ladder does not hold the window up. The highest level comes first.
engine::Routine PassWindow::BuildRows() {
  const std::vector<const core::GameDatas::Pass*> passes = DataMgr::dataCity().GetCurrPasses();
  engine::Node& content = Find<engine::ScrollView>("scrollRect").Content();
  for (const core::GameDatas::Pass* pass : passes) {
    engine::Node& row = Find("preItemPass").Clone(&content, true);
    row.SetName(base::Format("itemPass_{0}", pass->lv));
    // Each new row goes in front of the earlier ones: levels built as 1, 2, 3 stand as 3, 2, 1.
    row.SetSiblingIndex(0);
    auto* item = row.Get<inventory::ItemPassCtr>();
    // True for the last level only, as long as levels count from 1 without gaps: of three passes,
    // level 3.
    item->SetData(pass->lv, pass->lv >= static_cast<int>(passes.size()));
    item->SetClaimed([handle = engine::Handle<PassWindow>(this)] {
      if (handle) handle->RefreshHud();
    });
    itemPassCtrs_.emplace_back(item);
    co_await engine::NextFrame();
  }
  if (const core::PurchaseData* product = core::BillingManager::Find(Sku()))
    SetText("tPrice", product->locationDisplayPrice());
  Find<shell::MyText>("tCityName").SetT([](shell::MyText& text) {
    // Cities count from 0 in the data and from 1 on the screen.
    text.SetText(base::Format("{0} - {1}", DataMgr::CurrCity() + 1,
                              DataMgr::dataCity().GetCityName(DataMgr::CurrCity())));
  });
}

void PassWindow::DressCharacter() {
  const core::GameDatas::City* city = DataMgr::dataCity().GetCityData(DataMgr::CurrCity());
  if (!city) return;
  core::BeanHelper look;
  look.sex = DataMgr::beanPlayer().PlayerSex();
  look.hat = OutfitItem(city->passHat);
  look.clothing = OutfitItem(city->passClothing);
  look.hand = OutfitItem(city->passHand);
  Find<floor::HelperEquipCtr>("passCharacter").SetSkin(look);
}

void PassWindow::OnShowSetData(const Request&) {
  // Scrolling is locked during the opening animation; WindowShowed gives the second axis back.
  Find<engine::ScrollView>("scrollRect").SetAxes(false, false);
  core::BeanPass& pass = DataMgr::beanPass();
  const core::PassBuyState* progress = pass.GetCurrBuyState();
  const int lv = progress ? progress->passLv : 0;
  const int exp = progress ? progress->passExp : 0;
  // What the next level takes, so at level 4 it is the need of level 5. With 30 points of 120 the
  // bar stands at 0.25 and the text reads "30/120".
  const int need = DataMgr::dataCity().GetCurrPassExpMax(lv + 1);
  auto& bar = Find<engine::Slider>("iExpProgress");
  if (pass.IsPassFinish()) {
    bar.SetValue(1);
    SetText("tExpProgress", base::Format("{0}/{1}", need, need));
  } else {
    // A need of zero leaves the bar empty instead of dividing by it.
    bar.SetValue(need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 0);
    SetText("tExpProgress", base::Format("{0}/{1}", exp, need));
  }
  SetText("tPassLv", base::Format("{0}", lv));
  DressCharacter();
  // On the first opening the rows may still be in the making, and then only those already there
  // are searched.
  Invoke(kLocationDelay, [this] { LocationReward(); });
}

void PassWindow::WindowShowed() { Find<engine::ScrollView>("scrollRect").SetAxes(false, true); }

void PassWindow::RefreshHud() {
  const bool isBought = DataMgr::beanPass().IsCurrPassBuy();
  SetShown("tActivateInfo", isBought);
  SetShown("btBuy", !isBought);
  for (const auto& row : itemPassCtrs_) {
    if (row) row->UpdateHud();
  }
}

void PassWindow::LocationReward() {
  for (const auto& row : itemPassCtrs_) {
    // The list keeps the order of building, not that of the screen, so the first match is the
    // lowest level that can be claimed.
    if (row && row->CanGet()) {
      shell::Utils::ScrollRectNavigate(Find<engine::ScrollView>("scrollRect"), row->GetNode(), false);
      return;
    }
  }
}

void PassWindow::OnPay() { core::BillingManager::OnPay(Sku()); }

void PassWindow::Purchased(const std::string& sku) {
  // The signal carries every product's payment, so those of other offers are passed over here.
  if (sku.empty() || sku != Sku()) return;
  // The handle guards only the redraw, as the window may be gone when the reward is done.
  core::IPurchaseReward::GetReward(CurrentCityPass(), sku, [handle = engine::Handle<PassWindow>(this)] {
    if (handle) handle->RefreshHud();
  });
}

}  // namespace ladle::store
