/*
 * Reacts to the purchase of a machine and of its levels with analytics events, review prompts, an
 * offer window and a HUD button. The two public functions are called by the buying code once the
 * new level is in place, and compare the machine and its level or stars with the constants and
 * tables below. Star totals and newly gained stars are looked up in separate tables, which count
 * in normal mode only. Nothing here changes the level, the gold or the rewards.
 */
#include "floor/rules/machine_milestones.h"

#include "core/analytics/ork_mgr.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_chapter.h"
#include "core/requests/floor_requests.h"
#include "core/requests/requests.h"
#include "core/tables/data_food.h"
#include "core/tables/data_machine.h"
#include "floor/names.h"
#include "shell/windows/hud.h"

namespace ladle::floor {
namespace {

using core::Attribution;
using core::AttributionRow;
using core::GameMode;
using core::OrkMgr;

// A machine of normal play.
struct MachineAt {
  int city;
  int scene;
  int group;

  // A group number is reused from scene to scene, so it means a particular machine only together
  // with the current city and scene. The game mode is not compared: OrkEvent and OrkEventStarUp
  // check it before they ask.
  bool Is(int groupId) const {
    return group == groupId && city == DataMgr::CurrCity() && scene == DataMgr::CurrScene();
  }
};

// Matches when the machine's stars come to exactly this total. It is no threshold, so a machine
// with 3 stars does not match a row for 2.
struct StarMilestone {
  MachineAt machine;
  int totalStars;
  AttributionRow row;
};

// Holds no star total, so each star that the machine gains matches the row again.
struct EarlyMilestone {
  MachineAt machine;
  AttributionRow row;
};

constexpr MachineAt kFirstReviewMachine{0, 2, 2};
constexpr MachineAt kFourthRestaurantsSecond{0, 3, 1};
constexpr int kSignInLevel = 10;
constexpr int kSecondReviewLevel = 20;
constexpr int kEventOfferGroup = 1;
constexpr int kEventOfferLevel = 5;
constexpr int kTutorialEventCity = -1;

// No machine appears twice with the same total, so one upgrade sends at most one of these rows.
// The search does not stop at a match, and a repeated entry would be sent as well.
constexpr StarMilestone kStarMilestones[] = {
    {{0, 3, 0}, 1, Attribution::Event_1_starup1_4Vegetable_Juice1_1},
    {{0, 3, 1}, 1, Attribution::Event_1_levelup1_1_1__starup1_4Onion_Ring1_1},
    {{0, 3, 3}, 1, Attribution::Event_1_levelup1_1_1__starup1_4Pizza1_1},
    {{0, 4, 0}, 1, Attribution::Event_1_levelup1_2_1__starup1_5Sparkling_Water1_1},
    {{0, 4, 1}, 1, Attribution::Event_1_levelup1_1_1__starup1_5Fruit_Cake1_1},
    {{0, 2, 1}, 2, Attribution::Event_1_levelup1_2_1__starup1_3Fried_Chicken2_1},
    {{0, 3, 0}, 2, Attribution::Event_1_levelup1_3_1__starup1_4Vegetable_Juice2_1},
    {{0, 4, 0}, 3, Attribution::Event_1_levelup1_3_1__starup1_5Sparkling_Water3_1},
    {{0, 2, 0}, 4, Attribution::Event_1_levelup1_1_1__starup1_3Coke4_1},
    {{0, 2, 1}, 4, Attribution::Event_1_levelup1_1_1__starup1_3Fried_Chicken4_1},
    {{0, 2, 2}, 4, Attribution::Event_1_levelup1_2_1__starup1_3Hamburger4_1},
};

constexpr EarlyMilestone kEarlyMilestones[] = {
    {{0, 1, 1}, Attribution::Event_1_48h_normal_1_2_Popcorn},
    {{0, 2, 1}, Attribution::Event_1_48h_normal_1_3_Soda},
    {{0, 2, 2}, Attribution::Event_1_48h_normal_1_3_GrilledSquid},
    {{0, 3, 1}, Attribution::Event_1_48h_normal_1_4_OnionRing},
    {{0, 3, 2}, Attribution::Event_1_48h_normal_1_4_Salad},
    {{0, 3, 3}, Attribution::Event_1_48h_normal_1_4_Pizza},
    {{0, 4, 1}, Attribution::Event_1_48h_normal_1_5_FruitCake},
    {{0, 4, 2}, Attribution::Event_1_48h_normal_1_5_ApplePie},
    {{0, 4, 3}, Attribution::Event_1_48h_normal_1_5_CakeRoll},
    {{0, 4, 4}, Attribution::Event_1_48h_normal_1_5_IceCream},
    {{0, 5, 1}, Attribution::Event_1_48h_normal_1_6_HotDog},
    {{0, 5, 2}, Attribution::Event_1_48h_normal_1_6_RoastedChickenWings},
    {{0, 5, 3}, Attribution::Event_1_48h_normal_1_6_GrapeSoda},
    {{0, 5, 4}, Attribution::Event_1_48h_normal_1_6_ChickenRoll},
    {{0, 5, 5}, Attribution::Event_1_48h_normal_1_6_SnackPlate},
    {{0, 5, 6}, Attribution::Event_1_48h_normal_1_6_Hamburger},
    {{0, 6, 1}, Attribution::Event_1_48h_normal_1_7_Spaghetti},
    {{0, 6, 2}, Attribution::Event_1_48h_normal_1_7_Borscht},
    {{0, 6, 3}, Attribution::Event_1_48h_normal_1_7_Cake},
    {{0, 6, 4}, Attribution::Event_1_48h_normal_1_7_Paella},
    {{0, 6, 5}, Attribution::Event_1_48h_normal_1_7_Turkey},
    {{0, 6, 6}, Attribution::Event_1_48h_normal_1_7_Fish},
    {{0, 6, 7}, Attribution::Event_1_48h_normal_1_7_Steak},
    {{0, 6, 8}, Attribution::Event_1_48h_normal_1_7_Oyster},
    {{0, 6, 9}, Attribution::Event_1_48h_normal_1_7_Crab},
    {{1, 1, 1}, Attribution::Event_1_48h_normal_2_2_GrilledSausage},
    {{1, 2, 1}, Attribution::Event_1_48h_normal_2_3_Prawn},
    {{1, 2, 2}, Attribution::Event_1_48h_normal_2_3_IceCream},
    {{1, 3, 1}, Attribution::Event_1_48h_normal_2_4_CoconutPudding},
    {{1, 3, 2}, Attribution::Event_1_48h_normal_2_4_Cake},
    {{1, 3, 3}, Attribution::Event_1_48h_normal_2_4_AcaiBowl},
    {{1, 4, 1}, Attribution::Event_1_48h_normal_2_5_OnionRing},
};

// GuideComment keeps the highest prompt reached. From 0, prompt 1 asks and stores 1, a second
// prompt 1 does nothing, and prompt 2 asks once more. If prompt 2 comes first, prompt 1 is skipped
// for good.
void AskForReview(int prompt) {
  if (core::guide::GuideComment.Get() >= prompt) return;
  core::guide::GuideComment.Set(prompt);
  core::NativeBridge::Comment();
}

void OrkEvent(int groupId, int totalStars) {
  // This row belongs to event mode, so it has to be tried before the return for all modes but the
  // normal one.
  if (DataMgr::gameMode() == GameMode::Event && DataMgr::CityId() == kTutorialEventCity && groupId == 1 &&
      totalStars == 1) {
    OrkMgr::OnAttributionEvent3Day(Attribution::Event_1_levelup1_4_1__starup_1_1Wood1_1);
  }
  if (DataMgr::gameMode() != GameMode::Normal) return;
  for (const StarMilestone& milestone : kStarMilestones) {
    if (milestone.totalStars == totalStars && milestone.machine.Is(groupId)) {
      OrkMgr::OnAttributionEvent3Day(milestone.row);
    }
  }
}

void OrkEventStarUp(int groupId) {
  if (DataMgr::gameMode() != GameMode::Normal) return;
  for (const EarlyMilestone& milestone : kEarlyMilestones) {
    if (milestone.machine.Is(groupId)) OrkMgr::OnAttributionEvent48HNormalMode(milestone.row);
  }
}

}  // namespace

// Called after the machine is paid for and just before UnlockMachine saves the game.
void ReportMachineUnlock(int groupId) {
  if (kFirstReviewMachine.Is(groupId)) AskForReview(1);
}

// `level` is the level just reached. UpgradeMachine calls this before it grants the star rewards,
// so merchantGems, oxygen and passExp still hold their defaults here, while isMax, isGetStar and
// gems are final.
void ReportMachineUpgrade(int groupId, int level, const MachineUpgrade& upgrade) {
  // Equality makes the offer open on reaching level 5 and not again at level 6.
  if (core::GameEventMgr::InEvent.Get() && groupId == kEventOfferGroup && level == kEventOfferLevel) {
    core::Open(core::EventOfferRequest{});
  }
  // Events that carry a star total depend on the gem reward, whereas the table for gained stars
  // below depends on the star itself. The two conditions are tested apart, so either may hold
  // without the other.
  if (upgrade.gems > 0) {
    const int totalStars = DataMgr::dataFood().GetTotalStar(groupId, level);
    OrkMgr::Event_starup(DataMgr::dataMachine().GetMachine(groupId)->Name, totalStars);
    OrkEvent(groupId, totalStars);
  }
  if (upgrade.isGetStar) OrkEventStarUp(groupId);
  OrkMgr::OnAttributionSafeAndUpgrade(groupId);
  OrkMgr::OnAttributionUnlockEvent0();
  if (kFourthRestaurantsSecond.Is(groupId)) {
    if (level == kSecondReviewLevel) AskForReview(2);
    // There may be no HUD at this moment. The upgrade then goes on without showing the button.
    const auto hud = shell::Hud::Instance();
    if (hud && level == kSignInLevel) hud->SetShowButton(shell::ButtonName::BtSignIn);
  }
  // Tested after every upgrade, whichever machine it was, so it can report more than once while
  // the chapter can be renovated.
  if (DataMgr::beanChapter().CanRenovate()) OrkMgr::OnAttributionLevelEndEvent();
}

}  // namespace ladle::floor
