// The buttons of the restaurant itself, and of the features that are always there.
#include "core/calendar/game_event_mgr.h"
#include "core/data/club_state.h"
#include "core/data/feature_state.h"
#include "core/guide/guide_flags.h"
#include "core/notify/change_notify.h"
#include "core/records/bean_home.h"
#include "core/records/bean_pass.h"
#include "core/records/bean_player.h"
#include "core/requests/box_requests.h"
#include "core/requests/club_requests.h"
#include "core/requests/feature_requests.h"
#include "core/requests/floor_requests.h"
#include "core/requests/progression_requests.h"
#include "core/staff/helper_mgr.h"
#include "engine/runtime/device.h"
#include "hud/buttons/box_button.h"
#include "hud/buttons/faces.h"
#include "hud/buttons/row_parts.h"
#include "progression/upgrades/upgrade_tasks.h"

namespace ladle::hud {
namespace {

using namespace core::guide;

// Inclusive: a SignInDay of 20 still shows the button, 21 no longer does.
constexpr int kLastSignInDay = 20;
// Cities count from 0, so this is the fourth one.
constexpr int kClubsOpenInCity = 3;

// An adventure's clock starts when there is first something to buy.
void StartAdventureClock() {
  // Hangs on the appearance of btUpgradeTask. The mode is checked here because that button appears
  // outside adventures too.
  if (InMode(GameMode::Adventure)) {
    core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::StartAdventureTimer);
  }
}

// Decides for the event and the normal restaurants. Endless and summer have map buttons of their
// own and get false here.
bool IsRenovateShown() {
  // The number of scenes alone decides in an event. Whether the player has earned BtRenovate is
  // not asked, and an event with one scene shows no map.
  if (InMode(GameMode::Event)) return core::GameEventMgr::GetEventScenesCount() > 1;
  return InMode(GameMode::Normal) && CanShowButton(ButtonName::BtRenovate);
}

// The arrow has three separate reasons. A tap on this row moves only GuideRenovate from 0 to 1, so
// the other two last until their own flags change or, for the second, until CanRenovate is false.
// The endless flag calls for the arrow at 1, not at 0.
bool IsRenovateGuided() {
  return GuideRenovate.Get() == 0 || (GuideGoRenovate.Get() == 0 && CanRenovate()) ||
         GuideEndlessRenovate.Get() == 1;
}

// Signing in hides the button for the day. That is why its row can use Always for the red dot:
// while it shows, today's sign-in is still open.
bool IsSignInShown() {
  const core::BeanPlayer& player = DataMgr::beanPlayer();
  return CanShowButton(ButtonName::BtSignIn) && !player.IsSignInToDay() &&
         player.SignInDay() <= kLastSignInDay;
}

bool IsPassShown() {
  // The pass comes in the middle of restaurant 3: with machine 0 at level 9 it is hidden, at 10 it
  // shows. From restaurant 4 on the machine no longer matters. This is worked out anew each time
  // and not remembered like the revealed buttons.
  return InMode(GameMode::Normal) && (FromLevel(4) || (FromLevel(3) && MachineLv(0) >= 10));
}

bool IsAdsRewardShown() {
  // Unlike most rows, this one needs the region as well as the earned button, and it goes away
  // once the daily reward is finished.
  return core::NativeBridge::IsLimitRegion() && CanShowButton(ButtonName::BtAdsReward) &&
         !DataMgr::beanPlayer().IsAdsDailyRewardFinish();
}

bool IsChoosingHelper() { return core::HelperMgr::HelperState() == core::HireState::Choosing; }

std::optional<base::TimeSpan> HelperTimeLeft() {
  // No time means no pill. In these two states there is nothing to wait for; in the others,
  // working and resting alike, the pill counts to the same invitation end time.
  if (IsChoosingHelper() || core::HelperMgr::HelperState() == core::HireState::ListDue) return std::nullopt;
  return Until(DataMgr::helperMgr().dtHelperInviteEndTime());
}

// Runs as the first part of the home button's tap, before its tutorial flag is set and the loading
// scene is added.
void SaveBeforeLeaving() {
  // The offline time request goes out ahead of SaveGame, so saving is the last thing done here.
  core::Open(core::SaveOfflineTimeRequest{});
  DataMgr::SaveGame();
}

// The club's arrow shows twice: for the locked button, and again once clubs are open.
bool AreClubsLocked() { return !FromCity(kClubsOpenInCity); }
// The flag goes 0, 1, 2. At 0 the locked button has the arrow, and a tap makes it 1. When city 3
// is reached the arrow returns at 1, and the next tap makes it 2, which matches neither case.
bool IsGuildGuided() { return GuideGuild.Get() == (AreClubsLocked() ? 0 : 1); }

// Does its own counting because Guided only ever moves a flag from 0 to 1, and this one has a
// second step.
void Click_Show_Guild() {
  // Must come before any window is opened, and counts even if the tap ends at the network error.
  if (IsGuildGuided()) GuideGuild.Set(GuideGuild.Get() + 1);
  // The lock is looked at before the network, so a player without a connection still learns that
  // clubs are locked.
  if (AreClubsLocked()) {
    core::Open(core::GuildLockRequest{});
  } else if (engine::Device().networkReachable && core::Club().HasService()) {
    // Needs both a reachable network and a club service; lacking either leads to the error window.
    core::Open(core::GuildRequest{});
  } else {
    core::Open(core::GuildNetErrorRequest{});
  }
}

}  // namespace

// In the order in which a player comes to them, which is the order in which their arrows take turns.
std::vector<HudButton> FeatureButtons() {
  // Guided and Untouched hold their flags by reference, so the flags must outlive these rows.
  // Guided takes GuideEquip only to 1, while that arrow lasts below 2, so the first tap alone does
  // not end it. The helper's tap clears isShowHelperRedDot before its window opens, so the dot
  // stands for a choice not yet looked at. A row without a shown condition, such as btSetting,
  // always shows.
  return {
      {.name = "btUpgradeTask",
       .leadsTo = To<core::UpgradeTaskRequest>(),
       .shown = Revealed(ButtonName::BtUpgrade),
       .redDot = [] { return progression::FirstAffordableUpgradeTask().has_value(); },
       .arrow = Untouched(GuideUpgradeTask),
       .underWindow = UnderWindow::Signs,
       .onAppear = StartAdventureClock},
      {.name = "btRenovate",
       .leadsTo = Guided(GuideRenovate, To<core::BigMapRequest>()),
       .shown = IsRenovateShown,
       .redDot = CanRenovate,
       .arrow = IsRenovateGuided,
       .underWindow = UnderWindow::Signs,
       .dress = MapFace("tMapProgress", "iMapProgress")},
      {.name = "btEndlessRenovate",
       .leadsTo = To<core::BigMapRequest>(),
       .shown = OnlyIn(GameMode::Endless),
       .redDot = CanRenovate,
       .underWindow = UnderWindow::Signs,
       .dress = MapFace("tEndlessMapProgress", "iEndlessMapProgress")},
      {.name = "btBox",
       .leadsTo = Click_Box,
       .shown = IsBoxButtonShown,
       .redDot = IsFreeBoxOffered,
       .arrow = Untouched(GuideOpenBox),
       .underWindow = UnderWindow::Signs,
       .dress = DressBoxButton,
       .onAppear = ReportFreeBoxImpression},
      {.name = "btEquip",
       .leadsTo = Guided(GuideEquip, To<core::EquipRequest>()),
       .shown = Revealed(ButtonName::BtEquip),
       .redDot = WindowHasNews<core::EquipRequest>,
       .arrow = [] { return GuideEquip.Get() < 2 || GuideEquipUpgrade.Get() == 0; },
       .underWindow = UnderWindow::Signs},
      {.name = "btSkill",
       .leadsTo = Guided(GuideSkill, To<core::ActiveSkillRequest>()),
       .shown = Revealed(ButtonName::BtSkill),
       .arrow = Untouched(GuideSkill),
       .underWindow = UnderWindow::Button},
      {.name = "btHome",
       .leadsTo = After(SaveBeforeLeaving, Guided(GuideHome, ToScene(shell::SceneName::LoadingHome))),
       .shown = Revealed(ButtonName::BtHome),
       .redDot = [] { return DataMgr::beanHome().CanShowRedDot(); },
       .arrow = Untouched(GuideHome)},
      {.name = "btVault",
       .leadsTo = To<core::VaultRequest>(),
       .shown = Revealed(ButtonName::BtVault),
       .arrow = Untouched(GuideVault),
       .underWindow = UnderWindow::Signs},
      {.name = "btPass",
       .leadsTo = Guided(GuidePass, To<core::PassRequest>()),
       .shown = IsPassShown,
       .redDot = [] { return DataMgr::beanPass().CanGetReward(); },
       .arrow = Untouched(GuidePass)},
      {.name = "btHelper",
       .leadsTo = Guided(GuideHelper, After([] { DataMgr::helperMgr().isShowHelperRedDot = false; },
                                            To<core::HelperRequest>())),
       .shown = Revealed(ButtonName::BtHelper),
       .redDot = [] { return IsChoosingHelper() && DataMgr::helperMgr().isShowHelperRedDot; },
       .arrow = Untouched(GuideHelper),
       .countdown = HelperTimeLeft,
       .dress = DressHelper},
      {.name = "btSignIn",
       .leadsTo = Guided(GuideSignIn, To<core::SignInRequest>()),
       .shown = IsSignInShown,
       .redDot = Always,
       .arrow = Untouched(GuideSignIn),
       .underWindow = UnderWindow::Signs},
      {.name = "btTask",
       .leadsTo = Guided(GuideTask, To<core::TaskRequest>()),
       .shown = Revealed(ButtonName::BtTask),
       .redDot = WindowHasNews<core::TaskRequest>,
       .arrow = Untouched(GuideTask),
       .underWindow = UnderWindow::Signs},
      {.name = "btGuild",
       .leadsTo = Click_Show_Guild,
       .shown = Revealed(ButtonName::BtGuild),
       .redDot = [] { return core::Club().CanClaimRewards(); },
       .arrow = IsGuildGuided,
       .underWindow = UnderWindow::Signs,
       .dress = [](engine::Node& button) { DressGuild(button, AreClubsLocked()); }},
      // AdBoostButton takes its taps.
      {.name = "btAdBoost",
       .shown = Revealed(ButtonName::BtAdBoost),
       .onAppear = [] { core::NativeBridge::EventShowAdsButton(core::AdsPage::double_income); }},
      {.name = "btSetting",
       .leadsTo = To<core::SettingRequest>(),
       .redDot = [] { return core::Flags().isUnreadMsg; }},
      {.name = "btAdsReward",
       .leadsTo = To<core::AdsFreeRewardRequest>(),
       .shown = IsAdsRewardShown,
       .redDot = WindowHasNews<core::AdsFreeRewardRequest>},
  };
}

}  // namespace ladle::hud
