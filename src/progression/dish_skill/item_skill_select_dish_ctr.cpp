/*
 * Drives the panel of the dish boost. Show takes the present state and subscribes to the refresh
 * signal and to dish choices; RefreshData lays out buttons and views, while RefreshState updates
 * the running countdown and notices its end. Two flags remember which countdown the panel is
 * showing, so a phase that runs out can be told from one that never ran. The clicks go through the
 * functions of dish_boost.h, which check the state again.
 */
#include "progression/dish_skill/item_skill_select_dish_ctr.h"

#include "base/format.h"
#include "core/data/data_mgr.h"
#include "core/native/native_bridge.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_player.h"
#include "core/requests/feature_requests.h"
#include "core/requests/requests.h"
#include "core/tables/data_game_global_data.h"
#include "engine/ui/button.h"
#include "floor/map/game_mgr.h"
#include "progression/dish_skill/dish_boost.h"

namespace ladle::progression {
namespace {

using core::DataMgr;

// Zero or negative once the end has passed, which RefreshState takes as the sign that the phase is
// over.
base::TimeSpan Until(base::DateTime end) { return end - core::NativeBridge::Now(); }

}  // namespace

void ItemSkillSelectDishCtr::Bind() {
  OnClick("imgFoodBack", [] { core::Open(core::SelectDishRequest{}); });
  OnClick("btSelect", [] { core::Open(core::SelectDishRequest{}); });
  OnClick("btStart", &ItemSkillSelectDishCtr::Click_Start);
  OnClick("btStop", &ItemSkillSelectDishCtr::Click_Stop);
  OnClick("btCd", &ItemSkillSelectDishCtr::Click_Skip);
  SetText("tSkillDishTime", base::Format("{0}m", DataMgr::globalData().skillDishTime()));
}

void ItemSkillSelectDishCtr::Show() {
  const core::BeanChapter& chapter = DataMgr::beanChapter();
  // The flags must be set before the refreshes below, which read them to choose the view and the
  // countdown.
  isActivate_ = chapter.IsActivateDish();
  isActivateCd_ = chapter.IsActivateDishCd();
  refresh_ = floor::GameMgr::refreshHandle().Connect([this] { RefreshState(); });
  RefreshData();
  RefreshState();
  selectADish_ = core::ChangeNotify::Subscribe(core::ChangeNotifys::SelectADish, [this] { RefreshData(); });
  const auto& skip = Find<engine::Button>("btCd");
  // The ad button is reported as shown only if it can be seen and clicked, so this has to follow
  // RefreshData, which settles both.
  if (skip.GetNode().IsActive() && skip.IsInteractable()) {
    core::NativeBridge::EventShowAdsButton(core::AdsPage::likeOrderCd_skip);
  }
}

// Both callbacks capture this panel, so they are dropped while it is disabled; Show subscribes
// again.
void ItemSkillSelectDishCtr::OnDisable() {
  refresh_ = {};
  selectADish_ = {};
}

void ItemSkillSelectDishCtr::RefreshData() {
  // Everything that depends on the state is hidden first, so each case below only has to show its
  // own parts.
  for (const char* button : {"btStart", "btSelect", "btStop", "btCd", "viewCd"}) SetShown(button, false);
  Find<engine::Button>("imgFoodBack").SetInteractable(!isActivate_ && !isActivateCd_);
  SetShown("viewUnActivate", !isActivate_);
  SetShown("viewActivate", isActivate_);
  const int skips = core::BeanPlayer::CurrDayLikeOrderCount.Get();
  SetText("tAdsCount", base::Format("({0}/{1})", skips, core::BeanPlayer::kDailyLikeOrders));

  const core::BeanChapter& chapter = DataMgr::beanChapter();
  switch (CurrentDishBoostState()) {
    case DishBoostState::Boost:
      SetShown("btStop", true);
      break;
    case DishBoostState::CoolDown:
      SetShown("btCd", true);
      // With no skips left the button stays visible but cannot be clicked, and the player has to
      // wait.
      Find<engine::Button>("btCd").SetInteractable(skips > 0);
      // The line above the switch shows this view whenever no boost runs, so the cool-down has to
      // hide it again in favour of its own.
      SetShown("viewUnActivate", false);
      SetShown("viewCd", true);
      break;
    case DishBoostState::NoDish:
      SetShown("btSelect", true);
      break;
    case DishBoostState::DishChosen:
      SetShown("btStart", true);
      break;
  }
  const int dish = chapter.SelectActiveDishId();
  SetShown("imgSelectFoodIcon", dish != core::kNoDish);
  SetShown("iAddDish", dish == core::kNoDish);
  if (dish != core::kNoDish) SetSprite("imgSelectFoodIcon", chapter.GetFoodIconName(dish));
}

// At most one countdown is handled per call. Layout is rebuilt only when a phase ends; until then
// just the text changes.
void ItemSkillSelectDishCtr::RefreshState() {
  core::BeanChapter& chapter = DataMgr::beanChapter();
  if (isActivate_) {
    const base::TimeSpan left = Until(chapter.SelectActiveDishTime());
    SetText("tActiveTime", DishTimeText(left));
    if (left.TotalSeconds() > 0) return;
    // A boost that runs out by itself clears the dish here, as StopDishBoost does for one that is
    // stopped, so a new dish must be chosen after the cool-down.
    chapter.SetSelectActiveDishId(core::kNoDish);
    isActivate_ = false;
    // The cool-down normally runs by now, and its countdown starts with the next refresh. If it
    // too has passed, as after a long pause, the panel goes straight back to choosing.
    isActivateCd_ = chapter.IsActivateDishCd();
    RefreshData();
  } else if (isActivateCd_) {
    const base::TimeSpan left = Until(chapter.SelectActiveDishCdTime());
    SetText("tCd", DishTimeText(left));
    if (left.TotalSeconds() > 0) return;
    isActivateCd_ = false;
    RefreshData();
  }
}

void ItemSkillSelectDishCtr::Click_Start() {
  if (!StartDishBoost()) return;
  isActivate_ = true;
  // Writes the full length at once, such as "10m00s" for 10 minutes, so that no old text shows
  // until the next refresh signal.
  SetText("tActiveTime", DishTimeText(base::TimeSpan::FromMinutes(DataMgr::globalData().skillDishTime())));
  RefreshData();
}

void ItemSkillSelectDishCtr::Click_Stop() {
  if (!StopDishBoost()) return;
  isActivate_ = false;
  isActivateCd_ = true;
  SetText("tCd", DishTimeText(base::TimeSpan::FromMinutes(DataMgr::globalData().skillDishCd())));
  RefreshData();
}

void ItemSkillSelectDishCtr::Click_Skip() {
  // The callback captures nothing of the panel, so it works even if the panel has gone. The layout
  // changes later, when RefreshState finds no cool-down time left.
  core::NativeBridge::TryPlayRewardAd(core::AdsPage::likeOrderCd_skip, [] { SkipDishCoolDown(); });
}

}  // namespace ladle::progression
