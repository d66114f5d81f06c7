/*
 * Runs the merchant's window and the follow-up window that offers free merchant gems. Cards are
 * built once at set-up and again when the stock changes, while the refresh tick, held only from
 * showing to hiding, updates the time left and the ad button. The two windows share a state for
 * the day in MerchantMgr: the first visit turns NotVisited into Due, closing the merchant while it
 * is Due opens the offer, and claiming the reward or seeing the offer makes it DoneForToday.
 */
#include "progression/merchant/merchant_window.h"

#include <algorithm>

#include "base/format.h"
#include "core/calendar/game_event_mgr.h"
#include "core/calendar/merchant_mgr.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/numbers/device_format.h"
#include "core/requests/requests.h"
#include "core/utils/time_utils.h"
#include "engine/templates/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "floor/map/game_mgr.h"
#include "progression/merchant/item_badges_ctr.h"
#include "progression/merchant/item_merchant_stock_ctr.h"
#include "shell/audio/audio_mgr.h"
#include "shell/feedback/ui_fly_mgr.h"
#include "shell/texts/text.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::progression {
namespace {

using core::DataMgr;
using core::FreeGemsPopUp;
using core::MerchantMgr;

void ShowReward(engine::Vec2 from) {
  shell::UIFlyMgr::CreateMerchantGemsFly(from);
  shell::AudioMgr::PlaySound(shell::SoundName::GetGems);
}

}  // namespace

void MerchantWindow::Initialized() {
  OnClick("btAdsReward", &MerchantWindow::Click_GetFreeGems);
  OnClick("btMedal", [this] { Find<shell::PanelAnimCtr>("viewEventBadges").ShowWindow(true); });
  OnClick("btCloseMedal", [this] { Find<shell::PanelAnimCtr>("viewEventBadges").CloseWindow(); });
  OnClick("btHelp", [this] { Find<shell::PanelAnimCtr>("viewHelp").ShowWindow(true); });
  OnClick("btCloseHelp", [this] { Find<shell::PanelAnimCtr>("viewHelp").CloseWindow(); });
  // Keep holds this connection apart from timer_, so hiding the window does not end it.
  Keep(MerchantMgr::onStockChanged().Connect([this] { BuildCards(); }));
  SetText("tRewardNum", base::Format("x{0}", MerchantMgr::RewardMerchantGems));
  BuildCards();
}

void MerchantWindow::BuildCards() {
  engine::Node& stock = Find("svStock/content/cards");
  // The old cards go at once, not later, so they never stand beside the new ones. For the medals
  // below this also matters to the count of active rows.
  stock.DestroyChildrenNow();
  for (int index = 0; index < static_cast<int>(MerchantMgr::GetMerchantBeans().size()); ++index) {
    engine::Instantiate("ItemMerchantStockCtr", stock, false).Get<ItemMerchantStockCtr>()->SetData(index);
  }
  engine::Node& badges = Find("svBadges/content");
  badges.DestroyChildrenNow();
  for (const core::BeanEventBadges& record : core::GameEventMgr::EventBadgesList()) {
    engine::Instantiate("ItemBadgesCtr", badges, false).Get<ItemBadgesCtr>()->SetData(record);
  }
  const auto& rows = badges.Children();
  // Counts active rows, not records, because SetData hides a row for a past week without a medal.
  // An empty list also shows the text.
  SetShown("tNoMedals", std::ranges::none_of(rows, [](const auto& row) { return row->IsActive(); }));
}

void MerchantWindow::OnShowSetData(const Request& /*request*/) {
  SetText("tMerchantGems", core::GroupedText(DataMgr::PlayerMerchantGems()));
  SetShown("viewEventBadges", false);
  SetShown("viewHelp", false);
  // Called once directly so the texts are right from the start instead of waiting for the next
  // tick.
  Timer();
  timer_ = floor::GameMgr::refreshHandle().Connect([this] { Timer(); });
  // Scrolling is locked until WindowShowed allows the vertical axis.
  Find<engine::ScrollView>("svStock").SetAxes(false, false);
  if (MerchantMgr::IsAdRewardDue()) core::NativeBridge::EventShowAdsButton(core::AdsPage::event_merchant);
  // Only the day's first visit arms the offer; a later one leaves Due or DoneForToday as it is.
  if (MerchantMgr::todayAutoOpenGetGreenGemState() == FreeGemsPopUp::NotVisited) {
    MerchantMgr::SetTodayAutoOpenGetGreenGemState(FreeGemsPopUp::Due);
  }
}

void MerchantWindow::WindowShowed() { Find<engine::ScrollView>("svStock").SetAxes(false, true); }

void MerchantWindow::WindowHided() {
  timer_ = {};
  // Still Due means that no ad reward was claimed through this window and the offer has not been
  // shown today.
  if (MerchantMgr::todayAutoOpenGetGreenGemState() == FreeGemsPopUp::Due)
    core::Open(core::FreeGreenGemRequest{});
}

void MerchantWindow::RefreshHud() {
  Find<engine::Button>("btAdsReward").SetInteractable(MerchantMgr::IsAdRewardDue());
  const base::TimeSpan coolDown = MerchantMgr::dtAdsMerchantGemCdTime.Get() - core::NativeBridge::Now();
  // The countdown shows only after at least one reward today: with 1 reward and 90 seconds left it
  // is the time, with 0 rewards or no time left it is the text from GetTodayAdsTime.
  const bool isWaiting = MerchantMgr::todayAdsRewardTimes.Get() > 0 && coolDown.TotalSeconds() > 0;
  SetText("tAdsRewardCount",
          isWaiting ? core::Utils::GetFormatTime(coolDown) : MerchantMgr::GetTodayAdsTime());
}

void MerchantWindow::OnDataModifyNotify(core::ChangeNotifys kind) {
  if (kind == core::ChangeNotifys::MerchantGemChange) {
    SetText("tMerchantGems", core::GroupedText(DataMgr::PlayerMerchantGems()));
  }
}

void MerchantWindow::Timer() {
  if (!core::GameEventMgr::MerchantEventState.Get()) {
    // The tick can find the event over before the window has fully shown; closing then waits for a
    // later tick.
    if (IsWindowShowed()) CloseWindow();
    return;
  }
  const base::TimeSpan left = core::GameEventMgr::dtMerchantEventEndTime() - core::NativeBridge::Now();
  SetText("tTimes", shell::Text("k_eventEndInfo", core::Utils::GetFormatTime(left)));
  RefreshHud();
}

void MerchantWindow::Click_GetFreeGems() {
  core::NativeBridge::TryPlayRewardAd(
      core::AdsPage::event_merchant, [self = engine::Handle<MerchantWindow>(this)] {
        // The reward is claimed before the window is checked, so a window destroyed during the ad
        // costs the player nothing. Only the effects and the redraw need it, and the handle tells
        // whether it still exists.
        if (!MerchantMgr::ClaimAdReward()) return;
        MerchantMgr::SetTodayAutoOpenGetGreenGemState(FreeGemsPopUp::DoneForToday);
        if (!self) return;
        ShowReward(self->Find("btAdsReward").Position());
        self->RefreshHud();
      });
}

void FreeGreenGemWindow::Initialized() {
  SetText("tRewardNum", base::Format("x{0}", MerchantMgr::RewardMerchantGems));
  OnClick("btAdsClaim", [this] {
    core::NativeBridge::TryPlayRewardAd(core::AdsPage::event_merchant,
                                        [self = engine::Handle<FreeGreenGemWindow>(this)] {
                                          // Granted first for the same reason: the handle guards
                                          // only the effect and the closing.
                                          MerchantMgr::GetReward();
                                          if (!self) return;
                                          ShowReward(self->Find("btAdsClaim").Position());
                                          self->CloseWindow();
                                        });
  });
}

void FreeGreenGemWindow::OnShowSetData(const Request& /*request*/) {
  // Marked on showing, not on claiming, so a player who closes the offer unused is not asked again
  // that day.
  MerchantMgr::SetTodayAutoOpenGetGreenGemState(FreeGemsPopUp::DoneForToday);
  core::NativeBridge::EventShowAdsButton(core::AdsPage::event_merchant);
}

}  // namespace ladle::progression
