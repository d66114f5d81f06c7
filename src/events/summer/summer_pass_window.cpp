/*
 * Builds the ladder's rows once, a frame apart, and from then on only refreshes them. A purchase
 * runs from `OnPay` through the billing callback to `Purchased`, which asks for the reward and
 * redraws; `tempBuyPassType_` carries the chosen pass across that gap. The gem panel works through
 * `redeem_`, which gives the cost on opening and the outcome on redeeming. The countdown ticks
 * only between show and hide.
 */
#include "events/summer/summer_pass_window.h"

#include <array>

#include <fmt/core.h>

#include "base/format.h"
#include "base/log.h"
#include "core/billing/billing_manager.h"
#include "core/billing/purchase_reward.h"
#include "core/calendar/game_event_mgr.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/requests/requests.h"
#include "core/requests/store_requests.h"
#include "core/settings/game_setting.h"
#include "core/summer/bean_summer_pass_mgr.h"
#include "core/utils/time_utils.h"
#include "engine/draw/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "floor/map/game_mgr.h"
#include "shell/audio/audio_mgr.h"
#include "shell/feedback/tips_mgr.h"
#include "shell/texts/my_text.h"
#include "shell/texts/text.h"
#include "shell/widgets/ui_utils.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::events {
namespace {

using core::BeanSummerPassMgr;

// The position is the pass type used throughout: 0 for silver, 1 for gold. The buy buttons, the
// price labels and `tempBuyPassType_` rely on this order.
constexpr std::array kPurchaseIds = {core::kSummerSilverPassProduct, core::kSummerGoldPassProduct};
constexpr float kLocationDelay = 0.1f;
constexpr double kUrgentHours = 4;

std::string Sku(int passType) {
  // A pass type outside 0 and 1 makes `at` throw instead of reading past the array.
  const core::PurchaseData* product = core::BillingManager::FindById(kPurchaseIds.at(passType));
  return product ? product->sku : "";
}

}  // namespace

void SummerPassWindow::Initialized() {
  Find("preItemPass").SetActive(false);
  SetShown("viewHelp", false);
  SetShown("viewRedeemExp", false);
  OnClick("btSilverBuy", [this] { OnPay(0); });
  OnClick("btGoldBuy", [this] { OnPay(1); });
  OnClick("btHelp", [this] { Find<shell::PanelAnimCtr>("viewHelp").ShowWindow(true); });
  OnClick("btCloseHelp", [this] { Find<shell::PanelAnimCtr>("viewHelp").CloseWindow(); });
  OnClick("btRedeemExp", &SummerPassWindow::Click_Show_GemRedeemExp);
  OnClick("viewRedeemExp/btRedeem", &SummerPassWindow::Click_RedeemExp);
  OnClick("btCloseRedeem", [this] { Find<shell::PanelAnimCtr>("viewRedeemExp").CloseWindow(); });
  // Connected until the window is destroyed, not just while it shows, so a payment that completes
  // after closing still reaches `Purchased`.
  delivery_ =
      core::BillingManager::paySuccessCallBack().Connect([this](const std::string& sku) { Purchased(sku); });
  builder_.StartRoutine(BuildRows());
}

void SummerPassWindow::OnDestroy() { delivery_ = {}; }

// One row a frame; the highest level ends on top.
engine::Routine SummerPassWindow::BuildRows() {
  const auto& passes = BeanSummerPassMgr::GetSummerPassDataList();
  engine::Node& content = Find<engine::ScrollView>("scrollRect").Content();
  for (const core::GameDatas::SummerPass& pass : passes) {
    engine::Node& row = Find("preItemPass").Clone(&content, true);
    row.SetName(base::Format("itemPass_{0}", pass.lv));
    // Each new row pushes the earlier ones down: levels 1, 2, 3 end up as 3, 2, 1 from the top.
    // `itemPassCtrs_` keeps the table's order.
    row.SetSiblingIndex(0);
    auto* item = row.Get<ItemSummerPassCtr>();
    // The second argument marks the top of the ladder. With 30 passes it is true from level 30,
    // which relies on levels counting up from 1.
    item->SetData(pass.lv, pass.lv >= static_cast<int>(passes.size()));
    // A handle, not a bare `this`, because the callback is kept by the row and may be called after
    // the window is gone.
    item->SetClaimed([handle = engine::Handle<SummerPassWindow>(this)] {
      if (handle) handle->RefreshHud();
    });
    // Stored before the wait, so a refresh in the middle of building already covers the rows made
    // so far.
    itemPassCtrs_.emplace_back(item);
    co_await engine::NextFrame();
  }
  for (const int passType : {0, 1}) {
    if (const core::PurchaseData* product = core::BillingManager::Find(Sku(passType)))
      SetText(passType == 0 ? "tSilverPrice" : "tGoldPrice", product->locationDisplayPrice());
  }
}

void SummerPassWindow::OnShowSetData(const Request& /*request*/) {
  // Scrolling by hand is off until `WindowShowed` frees the vertical axis.
  Find<engine::ScrollView>("scrollRect").SetAxes(false, false);
  Invoke(kLocationDelay, [this] { LocationReward(); });
  timer_ = floor::GameMgr::refreshHandle().Connect([this] { RefreshTimer(); });
  RefreshTimer();
}

void SummerPassWindow::WindowShowed() { Find<engine::ScrollView>("scrollRect").SetAxes(false, true); }

void SummerPassWindow::OnBeforeHide() {
  // Announced on every hide, whether or not the experience changed.
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::ChangeSummerPassExp);
}

void SummerPassWindow::WindowHided() { timer_ = {}; }

void SummerPassWindow::RefreshHud() {
  const bool silver = BeanSummerPassMgr::IsPassBuy(core::OrkGemType::summer_silver_pass);
  const bool gold = BeanSummerPassMgr::IsPassBuy(core::OrkGemType::summer_gold_pass);
  SetShown("tSilverActivateInfo", silver);
  SetShown("btSilverBuy", !silver);
  SetShown("tGoldActivateInfo", gold);
  SetShown("btGoldBuy", !gold);
  for (const auto& row : itemPassCtrs_) {
    if (row) row->UpdateHud();
  }
  const core::SummerPassBuyState& state = BeanSummerPassMgr::GetPassBuyState();
  const int need = BeanSummerPassMgr::beanSummerPass().GetPassExpMax(state.passLv + 1);
  const bool isFinish = BeanSummerPassMgr::IsPassFinish();
  base::LogDebug("IsPassFinish={0}", isFinish);
  auto& bar = Find<engine::Slider>("iExpProgress");
  // A finished pass shows the full amount, whatever experience is stored.
  const int exp = isFinish ? need : state.passExp;
  // 150 of 200 fills the bar to 0.75 and 250 of 200 is capped at 1, while the text below still
  // reads 250/200. A need of zero gives a full bar and avoids the division.
  bar.SetValue(need > 0 ? std::min(1.0f, static_cast<float>(exp) / static_cast<float>(need)) : 1);
  SetText("tExpProgress", fmt::format("{}/{}", exp, need));
  SetShown("btRedeemExp", !isFinish);
  SetText("tPassLv", shell::Text("k_level", state.passLv));
}

void SummerPassWindow::LocationReward() {
  // Takes the first claimable row in table order, which sits lowest on the screen among those
  // claimable. Rows not built yet are not considered, and with none claimable the list stays where
  // it is.
  for (const auto& row : itemPassCtrs_) {
    if (row && row->CanGet()) {
      shell::Utils::ScrollRectNavigate(Find<engine::ScrollView>("scrollRect"), row->GetNode(), false);
      return;
    }
  }
}

void SummerPassWindow::RefreshTimer() {
  const base::TimeSpan left = core::GameEventMgr::dtEventEndTime() - core::NativeBridge::Now();
  auto& label = Find<engine::Label>("tEventTime");
  label.SetText(core::Utils::GetFormatTime(left));
  // With 3 hours 59 minutes left the warning colour shows; at exactly 4 hours it does not yet.
  label.SetColor(left.TotalHours() < kUrgentHours ? core::Settings().cResNotEnough
                                                  : core::Settings().cResEnough);
}

void SummerPassWindow::OnPay(int passType) {
  // Set before the call, so that it is in place however soon the billing callback comes.
  tempBuyPassType_ = passType;
  core::BillingManager::OnPay(Sku(passType));
}

void SummerPassWindow::Purchased(const std::string& sku) {
  // The callback reports a sku, not a pass, so it is checked against the pass last asked for.
  if (sku.empty() || sku != Sku(tempBuyPassType_)) return;
  core::IPurchaseReward::GetReward(kPurchaseIds.at(tempBuyPassType_), sku,
                                   [handle = engine::Handle<SummerPassWindow>(this)] {
                                     if (handle) handle->RefreshHud();
                                   });
}

void SummerPassWindow::Click_Show_GemRedeemExp() {
  SetText("tRedeemCost", fmt::format("x{}", redeem_.Open()));
  Find<shell::PanelAnimCtr>("viewRedeemExp").ShowWindow(true);
}

void SummerPassWindow::Click_RedeemExp() {
  switch (redeem_.Redeem()) {
    case core::SummerRedeemResult::NotEnoughGems:
      shell::TipsMgr::CreateTips(shell::Text("k_resNotenough"));
      core::Open(core::ShopRequest{core::ShopEntrance::Gems});
      // Leaves the redeem panel open behind the shop, whereas the other two outcomes go on to
      // close it.
      return;
    case core::SummerRedeemResult::Redeemed:
      core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::GemChange);
      shell::AudioMgr::PlaySound(shell::SoundName::ItemPurchase);
      RefreshHud();
      shell::TipsMgr::CreateTips(shell::Text("k_purchasesucc"));
      break;
    case core::SummerRedeemResult::Refused:
      break;
  }
  Find<shell::PanelAnimCtr>("viewRedeemExp").CloseWindow();
}

}  // namespace ladle::events
