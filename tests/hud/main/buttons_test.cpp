/*
 * Checks which buttons, signs and arrows the HUD shows as a player advances, and what a tap on
 * them opens. A test sets the player's state, brings up the scene with Arrive or LoadScene, and
 * lets the HUD catch up through Tick, Pass or Announce before it looks. Answer stands in for a
 * window and notes its word in the opened list, whose order the tests compare. State that the HUD
 * must find at its start is therefore set before Arrive, and later changes need one of the other
 * calls.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/calendar/game_event_mgr.h"
#include "core/data/club_state.h"
#include "core/data/feature_state.h"
#include "core/requests/box_requests.h"
#include "core/requests/club_requests.h"
#include "core/requests/event_requests.h"
#include "core/requests/feature_requests.h"
#include "core/requests/floor_requests.h"
#include "core/requests/progression_requests.h"
#include "core/requests/store_requests.h"
#include "core/requests/tip_requests.h"
#include "core/settings/game_setting.h"
#include "core/staff/helper_mgr.h"
#include "core/tables/data_game_global_data.h"
#include "core/texts/language_mgr.h"
#include "core/utils/text_utils.h"
#include "engine/draw/image.h"
#include "engine/runtime/device.h"
#include "hud/buttons/reveals.h"
#include "hud/guide/guide_arrow.h"
#include "hud/main/hud_test.h"
#include "progression/upgrades/upgrade_tasks.h"

namespace ladle::test {
namespace {

using base::TimeSpan;
using core::GameEventMgr;
using hud::ButtonName;
namespace guide = core::guide;

// A club service, with the player in no club.
struct NoMembership final : core::ClubState {
  // A service without membership lets a tap get past the offline window to the club's own windows.
  bool HasService() const override { return true; }
  bool IsMember() const override { return false; }
  std::string ClubId() const override { return {}; }
  int ClubLv() const override { return 0; }
  int SeasonFlag() const override { return -1; }
  bool CanClaimRewards() const override { return false; }
  void InitGuild() override {}
  void UpdatePlayerInfo() override {}
  void SyncPlayerInfo() override {}
};

// Adds to the HUD fixture a look at fill amounts, which run from 0 to 1, and at the arrows in
// sight.
class ButtonsTest : public HudTest {
 protected:
  float FillOf(std::string_view image) const { return scene->Find<engine::Image>(image).FillAmount(); }

  std::vector<std::string> ShownArrows() const {
    std::vector<std::string> shown;
    for (const hud::GuideArrow* arrow : scene->GetAll<hud::GuideArrow>()) {
      // Asks for the whole hierarchy, so an arrow that is itself active under a hidden parent does
      // not count.
      if (arrow->GetNode().IsActiveInHierarchy()) shown.push_back(arrow->GetNode().Name());
    }
    return shown;
  }

  // As a player who has followed every arrow of the first restaurants; a test points one out again.
  static void FollowEveryArrow() {
    // The flags for opening a box and for the guild are not among these; a test that depends on
    // one of those sets it itself.
    for (const engine::IntPref* flag : {&guide::GuideRenovate, &guide::GuideGoRenovate, &guide::GuideSkill,
                                        &guide::GuideHome, &guide::GuideVault, &guide::GuidePass,
                                        &guide::GuideHelper, &guide::GuideSignIn, &guide::GuideTask}) {
      flag->Set(1);
    }
  }
};

TEST_F(ButtonsTest, ArrowsTakeTurnsInTheOrderOfTheTutorial) {
  // Remembered by hand, as no machine is raised here to earn the skill button that one of the
  // arrows points at.
  hud::RememberButton(ButtonName::BtSkill);
  Arrive(5);
  EXPECT_THAT(ShownArrows(), ElementsAre("guideRenovateArrow"));
  // Each round marks one arrow as followed and expects the next one alone, so an old arrow that
  // stays on fails as well as a wrong successor.
  for (const auto& [done, next] :
       {std::pair{&guide::GuideRenovate, "guideSkillArrow"}, std::pair{&guide::GuideSkill, "guideHomeArrow"},
        std::pair{&guide::GuideHome, "guidePassArrow"}}) {
    done->Set(1);
    Tick();
    EXPECT_THAT(ShownArrows(), ElementsAre(next));
  }
}

TEST_F(ButtonsTest, EachIsEarnedByItsMachineLevelAndKept) {
  struct Case {
    // The button is earned when the machine with this index reaches the level, in the restaurant
    // of that total level.
    ButtonName button;
    int totalLevel;
    int machine;
    int level;
  };
  for (const auto& [button, totalLevel, machine, level] : {
           // For example, in the first restaurant machine 0 at level 14 does not earn this button,
           // and at 15 it does.
           Case{ButtonName::BtRenovate, 1, 0, 15},
           Case{ButtonName::BtAdBoost, 1, 0, 20},
           Case{ButtonName::BtAdsReward, 2, 1, 10},
           Case{ButtonName::BtHome, 3, 1, 1},
           Case{ButtonName::BtSkill, 3, 2, 1},
           Case{ButtonName::BtVault, 4, 1, 1},
           Case{ButtonName::BtHelper, 4, 2, 1},
       }) {
    SCOPED_TRACE(core::Utils::GetNameFromEnum(button));
    Arrive(totalLevel);
    // A case of level 1 has no level below it to try, so there the check comes with the machine
    // not raised by this case.
    if (level > 1) RaiseMachine(machine, level - 1);
    EXPECT_FALSE(hud::CanShowButton(button));
    RaiseMachine(machine, level);
    // Arriving again before the check shows that the button is remembered, and not merely shown at
    // the moment of the raise.
    Arrive(totalLevel);
    EXPECT_TRUE(hud::CanShowButton(button));
  }
}

TEST_F(ButtonsTest, RenovateIsNotMissedByLeapingOverItsLevel) {
  Arrive(1);
  RaiseMachine(0, 14);
  EXPECT_FALSE(Shows("btRenovate"));
  // Goes from 14 to 17, so the machine is never seen at 15, the level that earns the button. A
  // test for that exact level would miss it.
  RaiseMachine(0, 17);
  EXPECT_TRUE(Shows("btRenovate"));
  EXPECT_EQ(TextOf("tMapProgress"), "1-1");
  EXPECT_FLOAT_EQ(FillOf("iMapProgress"), Chapter().GetCurrMapProgress());
}

TEST_F(ButtonsTest, TheShopButtonsNameTheirEntrances) {
  Arrive(2);
  std::vector<core::ShopEntrance> entrances;
  // The subscription is held to the end of the test, so each of the three taps is heard. The order
  // of the entrances then ties each button to its own.
  const auto shop = core::HandleRequest<core::ShopRequest>(
      [&](const auto& request) { entrances.push_back(request.entrance); });
  Tick();
  for (const char* button : {"btShop", "btShopGem", "btShopGold"}) Tap(button);
  using enum core::ShopEntrance;
  EXPECT_THAT(entrances, ElementsAre(MainButton, Gems, Golds));
}

// The first box is pointed out by the tutorial's overlay, and no arrow elsewhere draws the eye away.
TEST_F(ButtonsTest, TheTutorialsOverlayTakesTheOnlyArrow) {
  guide::GuideOpenBox.Set(0);
  DataMgr::SetBoxNum(core::BoxType::SmallBox, 1);
  Arrive(3);
  Tick();
  EXPECT_TRUE(Shows("viewUpgradeTask")) << "the overlay";
  EXPECT_THAT(ShownArrows(), testing::Contains("guideOpenBoxArrow"));
  // The renovate arrow has not been marked as followed here, so its absence is not owed to its
  // flag.
  EXPECT_THAT(ShownArrows(), testing::Not(testing::Contains("guideRenovateArrow")));
}

TEST_F(ButtonsTest, AnOpenWindowHidesSignsAndTheSkillButton) {
  Answer<core::SignInRequest>("sign-in");
  Answer<core::ActiveSkillRequest>("skill");
  hud::RememberButton(ButtonName::BtSkill);
  FollowEveryArrow();
  // Set back after all the others were followed, so that the sign-in arrow has no rival for its
  // turn.
  guide::GuideSignIn.Set(0);
  Arrive(5);
  // Looks afresh at each call: the same three must be there, vanish together behind the window and
  // come back together.
  const auto shown = [&] {
    return std::array{Shows("mcSigninMark"), Shows("guideSignInArrow"), Shows("btSkill")};
  };
  EXPECT_THAT(shown(), testing::Each(true));

  core::Open(core::TipWindowRequest{"Hello"});
  game.Run(0.1);
  EXPECT_THAT(shown(), testing::Each(false));
  shell::Close<core::TipWindowRequest>();
  // One frame after the window closes is enough to bring them back; no Tick is needed.
  game.Runtime().Frame();
  EXPECT_THAT(shown(), testing::Each(true));

  Tick();
  Tap("btSignIn");
  // The tap alone ends the arrow, while the button stays until the player has signed in today.
  EXPECT_FALSE(Shows("guideSignInArrow"));
  Player().SetIsSignInToDay(true);
  Player().SetDtSignInTime(NativeBridge::Now());
  Tick();
  EXPECT_FALSE(Shows("btSignIn"));
}

TEST_F(ButtonsTest, ThePassComesAtLevelTenOfTheThirdRestaurant) {
  Answer<core::PassRequest>("pass");
  FollowEveryArrow();
  // Only this arrow is left to follow, so at level 10 nothing else can take its turn.
  guide::GuidePass.Set(0);
  Arrive(3);
  RaiseMachine(0, 9);
  EXPECT_FALSE(Shows("btPass"));
  RaiseMachine(0, 10);
  EXPECT_TRUE(Shows("guidePassArrow"));
}

TEST_F(ButtonsTest, TheClubIsPointedOutWhileLockedAndAgainWhenOpen) {
  Answer<core::GuildRequest>("club");
  Answer<core::GuildLockRequest>("locked");
  Answer<core::GuildNetErrorRequest>("offline");
  FollowEveryArrow();
  // With cities of n levels, 3n + 1 is the first level of the fourth city, so the index in the
  // loop below counts cities from 0.
  Arrive(3 * kLevelsInCity + 1);
  Tap("btGuild");
  EXPECT_THAT(opened, ElementsAre("offline")) << "no club service to reach";
  opened.clear();
  // Set back, so that the count of followed arrows starts anew whatever the tap before did to it.
  guide::GuideGuild.Set(0);

  core::WireClubState(std::make_unique<NoMembership>());
  // City 1 still has the lock and city 3 does not, yet each shows the arrow until its tap. The two
  // taps leave the flag at 2.
  for (const int city : {1, 3}) {
    Arrive(city * kLevelsInCity + 1);
    EXPECT_EQ(Shows("iGuildLock"), city == 1);
    EXPECT_TRUE(Shows("guideGuildArrow"));
    Tap("btGuild");
    EXPECT_FALSE(Shows("guideGuildArrow"));
  }
  // The service is still wired and the club open, so this tap shows that a lost network is enough
  // for the offline window.
  engine::Device().networkReachable = false;
  Tap("btGuild");
  EXPECT_THAT(opened, ElementsAre("locked", "club", "offline"));
  EXPECT_EQ(guide::GuideGuild.Get(), 2);
}

TEST_F(ButtonsTest, AnEventNeedsTheServersTime) {
  Answer<core::GameEventRequest>("event");
  Answer<core::GuildNetErrorRequest>("offline");
  GameEventMgr::SetEventState(core::EventPhase::Open);
  FollowEveryArrow();
  Arrive(3);
  // The event is open already, so it is the third restaurant that keeps the button away.
  EXPECT_FALSE(Shows("btEnterEvent"));

  Arrive(4);
  Tap("btEnterEvent");
  // The tap that only led to the offline window does not use up the arrow.
  EXPECT_TRUE(Shows("guideGameEvent"));
  NativeBridge::TestOnSyncTime();
  // Set again after the time has come, so that the event is open for the second tap whatever the
  // sync made of its phase.
  GameEventMgr::SetEventState(core::EventPhase::Open);
  Tap("btEnterEvent");
  EXPECT_THAT(opened, ElementsAre("offline", "event"));
  EXPECT_EQ(GameEventMgr::GuideGameEvent.Get(), 1);
}

TEST_F(ButtonsTest, TheBoxButtonShowsTheBestBoxThenTheFreeOne) {
  // Past the box tutorial, whose overlay would otherwise take the taps.
  guide::GuideOpenBox.Set(2);
  DataMgr::SetBoxNum(core::BoxType::BigBox, 9);
  DataMgr::SetBoxNum(core::BoxType::GuildBox, 1);
  Arrive(3);
  // In place of the box windows that the scene has.
  Answer<core::OpenBoxRequest>("one");
  Answer<core::OpenAllBoxRequest>("all");
  Answer<core::FreeBoxRequest>("free");
  EXPECT_EQ(scene->Find<engine::Image>("imgBoxIcon").SpriteName(), "boxes/club");
  // The guild box goes before the nine big ones, and the number counts that kind alone: 1, not 10.
  EXPECT_EQ(TextOf("btBox/tBoxNum"), "1");
  // With ten boxes in all this tap asks to open them all; once the guild box is gone, the nine
  // left give the window for one.
  Tap("btBox");
  DataMgr::SetBoxNum(core::BoxType::GuildBox, 0);
  Tap("btBox");
  EXPECT_THAT(opened, ElementsAre("all", "one"));
  EXPECT_EQ(TextOf("btBox/tBoxNum"), "8");

  DataMgr::SetBoxNum(core::BoxType::BigBox, 0);
  Player().SetAdsFreeBoxTimes(1);
  // With no box in stock, the button waits for the ten minutes to pass before it offers the free
  // one.
  Player().SetDtFreeBoxCdTime(NativeBridge::Now().AddMinutes(10));
  Tick();
  EXPECT_FALSE(Shows("btBox"));
  Pass(TimeSpan::FromMinutes(10));
  EXPECT_TRUE(Shows("goFreeBoxMark") && Shows("goAdsIcon"));

  // As many free boxes as the setting allows have now been taken, so the button goes although the
  // wait is over.
  Player().SetAdsFreeBoxTimes(core::Settings().adsBoxTime);
  Tick();
  EXPECT_FALSE(Shows("btBox"));
}

TEST_F(ButtonsTest, TheFirstAffordableUpgradeTakesEveryTap) {
  Arrive(1);
  // Exactly the price, the least gold at which the upgrade can be bought.
  DataMgr::SetPlayerGold(progression::UpgradeTaskPrice(0));
  Tick();
  // This tap must be lost: until the upgrade button is tapped, no other button answers.
  Tap("btSetting");
  EXPECT_FALSE(shell::IsShowed<core::SettingRequest>());
  Tap("btUpgradeTask");
  EXPECT_TRUE(shell::IsShowed<core::UpgradeTaskRequest>());
}

TEST_F(ButtonsTest, TheFirstBoxTakesEveryTap) {
  guide::GuideOpenBox.Set(0);
  DataMgr::SetBoxNum(core::BoxType::SmallBox, 1);
  Arrive(2);
  Answer<core::OpenBoxRequest>("box");
  Answer<core::ShopRequest>("shop");
  Tick();
  // The first tap on the shop is lost to the tutorial, the box opens, and the second tap on the
  // shop gets through. Hence two entries for three taps.
  for (const char* button : {"btShop", "btBox", "btShop"}) Tap(button);
  EXPECT_THAT(opened, ElementsAre("box", "shop"));
}

TEST_F(ButtonsTest, TheDishBoostRunsDownAndThenCoolsDown) {
  Answer<core::ActiveSkillRequest>("skill");
  hud::RememberButton(ButtonName::BtSkill);
  Arrive(3);
  const TimeSpan boost = TimeSpan::FromMinutes(DataMgr::globalData().skillDishTime());
  const TimeSpan coolDown = TimeSpan::FromMinutes(DataMgr::globalData().skillDishCd());
  Chapter().SetSelectActiveDishId(0);
  Chapter().SetSelectActiveDishTime(NativeBridge::Now() + boost);
  // Both ends are points in time, and the cool-down is counted from the end of the boost, not from
  // its start.
  Chapter().SetSelectActiveDishCdTime(NativeBridge::Now() + boost + coolDown);
  // Comes after all three values, so that the HUD never reads a dish without its times.
  Announce(ChangeNotifys::ActivateSkill);

  Pass(TimeSpan::FromSeconds(boost.TotalSeconds() / 2));
  EXPECT_NEAR(FillOf("imgSkillTimeProgress"), 0.5, 0.02);
  Pass(TimeSpan::FromSeconds(boost.TotalSeconds() / 2));
  EXPECT_FALSE(Shows("viewActivate"));
  EXPECT_TRUE(Shows("imgSkillCdProgress"));
  // The HUD also clears the chosen dish when the boost ends; -1 means none.
  EXPECT_EQ(Chapter().SelectActiveDishId(), -1);
  Pass(coolDown);
  EXPECT_FALSE(Shows("imgSkillCdProgress"));
}

TEST_F(ButtonsTest, TheHelperIsChosenWorksAndSleeps) {
  Answer<core::HelperRequest>("helper");
  Arrive(5);
  core::HelperMgr& helpers = DataMgr::helperMgr();
  // Brings the helper's state up to date before the HUD looks at it, as again after the working
  // time has passed.
  helpers.CheckTime(false);
  Tick();
  EXPECT_TRUE(Shows("goHelperMark") && !Shows("tHelperTime"));
  Tap("btHelper");
  EXPECT_FALSE(Shows("goHelperMark"));

  helpers.ChooseHelper(helpers.helpers().front());
  Tick();
  EXPECT_TRUE(Shows("skeletonHelper") && Shows("tHelperTime"));
  Pass(TimeSpan::FromSeconds(core::Settings().helperActivateTime));
  helpers.CheckTime(false);
  Tick();
  EXPECT_TRUE(Shows("skeletonZzz") && !Shows("skeletonHelper"));

  // A new scene must find the helper still resting rather than ready to be chosen again.
  LoadScene();
  EXPECT_EQ(core::HelperMgr::HelperState(), core::HireState::Cooldown);
}

TEST_F(ButtonsTest, TheStarterPackWarnsAndRunsOut) {
  Answer<core::StarterPackageRequest>("starter");
  Arrive(4);
  // Read again after each step, which holds only as long as the scene is not loaded anew.
  const auto& time = scene->Find<engine::Label>("tNoobTime");
  EXPECT_NE(time.GetColor(), core::Settings().cResNotEnough);
  DataMgr::SetDtNoobPackEndTime(NativeBridge::Now().AddHours(4));
  Tick();
  // A little of the four hours has gone by the Tick, and minutes are rounded down.
  EXPECT_EQ(time.Text(), "3h 59m");
  EXPECT_EQ(time.GetColor(), core::Settings().cResNotEnough);
  Pass(TimeSpan::FromHours(4));
  EXPECT_FALSE(Shows("btNoobPackage"));
}

TEST_F(ButtonsTest, OnlyAFullPiggyBankShows) {
  Answer<core::PiggyBankRequest>("bank");
  // One short of full, which is still too little for the button.
  core::PiggyBankHasNum.Set(core::Settings().piggyBankMax[0] - 1);
  Arrive(4);
  EXPECT_FALSE(Shows("btPig"));
  core::PiggyBankHasNum.Set(core::Settings().piggyBankMax[0]);
  Tick();
  EXPECT_TRUE(Shows("btPig"));
}

TEST_F(ButtonsTest, EachEventOfferGivesWayOnceItIsBought) {
  GoToSummerEvent();
  Answer<core::EventOfferRequest>("small");
  Answer<core::BigEventOfferRequest>("big");
  LoadScene();
  const auto offers = [&] {
    // The purchase flags are set directly, so the HUD has to be told before it looks at them
    // again.
    Announce(ChangeNotifys::PurchaseSuccess);
    return std::pair{Shows("btEventOffer"), Shows("btEventBigOffer")};
  };
  EXPECT_EQ(offers(), std::pair(true, false));
  GameEventMgr::BuyEventOfferState.Set(true);
  EXPECT_EQ(offers(), std::pair(false, true));
  GameEventMgr::BuyBigEventOfferState.Set(true);
  EXPECT_EQ(offers(), std::pair(false, false));
  EXPECT_TRUE(Shows("btSummerRenovate") && !Shows("btRenovate"));
}

TEST_F(ButtonsTest, AVisitorWhoReturnsAtOnceKeepsHisButton) {
  Arrive(2);
  const auto hud = shell::Hud::Instance();
  // All three calls come before any Tick, so the hiding in the middle must not outlive the last
  // call.
  for (const bool isShow : {true, false, true}) hud->ShowInvestorButton(isShow);
  Tick();
  EXPECT_TRUE(Shows("btInvestor"));
  hud->ShowInvestorButton(false);
  Tick();
  EXPECT_FALSE(Shows("btInvestor"));
}

TEST_F(ButtonsTest, AdsLengthenTheBoostToAnHourAtMost) {
  NativeBridge::SetUseSdk(false);
  Arrive(2);
  EXPECT_FALSE(Shows("goViewProfitMult"));
  const auto minutesLeft = [] { return (Player().AdsBoostTimeLeft() - NativeBridge::Now()).TotalMinutes(); };
  // Starts one ad's worth short of 30 minutes, so a single tap reaches 30 whatever an ad gives:
  // with 20 minutes an ad, 10 + 20.
  Player().SetAdsBoostTimeLeft(NativeBridge::Now().AddMinutes(30 - DataMgr::GetBoostTime()));
  Tap("btAdBoost");
  EXPECT_NEAR(minutesLeft(), 30, 0.02);
  // The mask is measured against the full hour, so 30 of 60 minutes fill half.
  EXPECT_NEAR(FillOf("imgBoostTimeMask"), 0.5, 0.01);

  for (int ad = 0; ad < 12; ++ad) Tap("btAdBoost");
  EXPECT_NEAR(minutesLeft(), 60, 0.02);
  // A second may pass between the tap and the look, so both texts are right.
  EXPECT_THAT(TextOf("tBoostTime"), testing::AnyOf("60m 00s", "59m 59s"));
  Tick();
  EXPECT_EQ(TextOf("tResProfitMult"), "x2");

  Pass(TimeSpan::FromHours(1));
  EXPECT_EQ(TextOf("tBoostTime"), "00m 00s");
}

TEST_F(ButtonsTest, EveryCaptionFitsInEveryLanguage) {
  Arrive(2);
  engine::Node& buttons = shell::Hud::Instance()->GetNode();
  // Turns on the hidden parts too, so that captions no state shows together are all measured.
  for (engine::Component* part : buttons.GetAll<engine::Component>()) part->SetActive(true);
  for (const core::GameLanguage language : core::kSelectableLanguages) {
    DataMgr::SetGameLanguage(language);
    for (engine::Label* label : buttons.GetAll<engine::Label>()) {
      EXPECT_FALSE(label->Overflows() || label->Text().starts_with("k_")) << label->Text();
    }
  }
}

}  // namespace
}  // namespace ladle::test
