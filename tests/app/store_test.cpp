// The store's windows played by taps, and each of them in every language.
// language.
#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/json.h"
#include "base/text.h"
#include "core/billing/billing_manager.h"
#include "core/data/data_mgr.h"
#include "core/data/feature_state.h"
#include "core/native/ai_help_mgr.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_equip.h"
#include "core/records/bean_pass.h"
#include "core/records/bean_player.h"
#include "core/texts/language_mgr.h"
#include "desktop/data_files.h"
#include "desktop/support_desk.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/scene/stage.h"
#include "floor/map/map_mgr.h"
#include "floor/rules/staff_skills.h"
#include "floor/visitors/robot_ctr.h"
#include "inventory/rewards/item_pass_ctr.h"
#include "played_game.h"
#include "support/native_spy.h"

namespace ladle {
namespace {

using core::DataMgr;

// The count of ads left falls from 3 to 2 with one claim, as a game that has claimed none reads 3.
// The count is looked at again after a kill and a new entry, which shows that it had been stored
// by the time of the claim and not only on an orderly exit.
TEST(StoreTest, SpeedUpRunsAMinuteFromItsAdAndSurvivesACrash) {
  test::PlayedGame game;
  game.Play("goto 1-4\nopen SpeedUpWindow\nuntil visible SpeedUpWindow/btClaim\nwait 0.5");
  // The clock is read before the tap. The end of the speed-up is then compared with the tap plus
  // 60 seconds, and the tolerance of one second takes up the time that passes before the claim is
  // recorded.
  const base::DateTime claimed = core::NativeBridge::Now();
  game.Play("tap SpeedUpWindow/btClaim\nuntil gone SpeedUpWindow 3");
  const core::BeanPlayer& player = DataMgr::beanPlayer();
  EXPECT_NEAR((player.DtSpeedUpTime() - claimed).TotalSeconds(), 60, 1);
  EXPECT_EQ(player.TodaySpeedUpWatchCount(), 2);
  EXPECT_FLOAT_EQ(floor::GetAdsSpeedUpPercent(), 1.5f);
  game.Play("kill\nenter");
  // The record is asked for anew here, so that nothing rests on the reference taken before the
  // kill.
  EXPECT_EQ(DataMgr::beanPlayer().TodaySpeedUpWatchCount(), 2);
  // 70 seconds outlast the 60 that the claim gave, so the factor must be back from 1.5 to 1.
  game.Play("wait 70");
  EXPECT_FLOAT_EQ(floor::GetAdsSpeedUpPercent(), 1);
}

TEST(StoreTest, RobotStaysForAClaimedSpeedUpAndLeavesWhenItsOfferIsClosedUnclaimed) {
  test::PlayedGame game;
  game.Play("goto 1-4");
  floor::RobotCtr& robot = *floor::MapMgr::Instance()->robotCtr();
  // Each pair holds the steps that close the window and whether they claim the speed-up. The same
  // flag is then expected of the running time and of the robot, since the robot stays exactly when
  // the offer was taken.
  for (const auto& [close, isClaimed] :
       {std::pair{"tap SpeedUpWindow/btClaim\nuntil gone SpeedUpWindow 3", true},
        std::pair{"back\nuntil gone SpeedUpWindow", false}}) {
    SCOPED_TRACE(close);
    robot.Show();
    game.Play(
        fmt::format("open SpeedUpWindow\nuntil visible SpeedUpWindow/btClaim\nwait 0.5\n{}\nwait 1", close));
    EXPECT_EQ(DataMgr::beanPlayer().DtSpeedUpTime() > core::NativeBridge::Now(), isClaimed);
    EXPECT_EQ(robot.isShow(), isClaimed);
    // The wait outlasts the claimed minute, after which the robot must be gone in both cases. It
    // also lets the first round's speed-up run out, without which the second round would still
    // find an end time in the future and fail.
    game.Play("wait 70");
    EXPECT_FALSE(robot.isShow());
  }
}

// The fault makes the check for a loaded ad fail, so the tap on the claim button can only lead to
// the tip. The window must stay open, the count must stay at 3 and the factor at 1.
TEST(StoreTest, SpeedUpWithNoAdReadyShowsTheTipAndChangesNothing) {
  test::PlayedGame game;
  game.Play(
      "goto 1-4\nfault IsRewardAdLoaded fail\nopen SpeedUpWindow\nuntil visible SpeedUpWindow/btClaim\nwait "
      "0.5");
  // The tip is looked for 0.3 seconds after the tap, while it is still up. The window is checked a
  // second later, so that a late closing would be noticed too.
  game.Play("tap SpeedUpWindow/btClaim\nwait 0.3\nexpect text Toast/tInfo No ad is ready. Try again soon!");
  game.Play("wait 1\nexpect visible SpeedUpWindow");
  EXPECT_EQ(DataMgr::beanPlayer().TodaySpeedUpWatchCount(), 3);
  EXPECT_FLOAT_EQ(floor::GetAdsSpeedUpPercent(), 1);
}

TEST(StoreTest, PassShowsItsProgressAndItsGoldRewardsOnceBought) {
  test::PlayedGame game;
  game.Play("goto 1-4");
  core::BeanPass& pass = DataMgr::beanPass();
  // Two stars of the three that the first level takes give 2/3.
  for (int star = 0; star < 2; ++star) pass.AddPassExp();
  game.Play("tap btPass\nuntil visible PassWindow/btBuy\nwait 1\nexpect text PassWindow/tExpProgress 2/3");
  game.Play("tap PassWindow/btClose\nuntil gone PassWindow");
  // That makes five stars in all. Three complete the first level and the two left over count
  // towards the next, which takes four, hence 2/4. The window was closed in between, so the new
  // figure comes from opening it again.
  for (int star = 0; star < 3; ++star) pass.AddPassExp();
  game.Play("tap btPass\nuntil visible PassWindow/btBuy\nwait 1\nexpect text PassWindow/tExpProgress 2/4");
  // The first level is reached by now, yet its gold reward must not be on offer until the pass is
  // paid for.
  game.Play("expect gone itemPass_1/goGoldClaim\ntap PassWindow/btBuy\nuntil visible PaySheet/btPay");
  game.Play("expect text PaySheet/tProduct Gold Pass\nexpect text PaySheet/tPrice $6.99");
  game.Play(
      "tap PaySheet/btPay\nuntil visible PurchaseSuccWindow/btOkay\nwait 0.5\ntap PurchaseSuccWindow/btOkay");
  game.Play("wait 1\nexpect visible PassWindow/tActivateInfo");
  EXPECT_TRUE(pass.IsPassBuy(0));
  // Every reached level's gold reward can be claimed now, and no other.
  auto& window = engine::StageRoot().Find("PassWindow");
  // Inactive rows are passed over, as they show nothing to the player. For the others the claim
  // mark must match the level: rows up to 1 have it and rows from 2 on do not.
  for (const inventory::ItemPassCtr* row : window.GetAll<inventory::ItemPassCtr>()) {
    if (row->GetNode().IsActive()) {
      EXPECT_EQ(row->Find("goGoldClaim").IsActive(), row->Lv() <= 1) << row->Lv();
    }
  }
}

// The answer is put into the desk's file without a read mark before the game is entered, so the
// game has to find it by itself and raise the mark on the settings button. Opening the desk's
// sheet then clears the flag, marks the answer as read in the file and writes down who is asking.
TEST(StoreTest, SupportDeskKeepsTheUserAndLanguageAndClearsWhatWasUnread) {
  test::PlayedGame game;
  desktop::DataFiles files(game.Folder().string());
  files.Write(desktop::SupportDesk::kFile, R"({"answers":[{"text":"We found your cake."}]})");
  game.Play(
      "set text BeanPlayer {\"playerName\":\"Pepper\"}\ngoto 1-4\nwait 1\nexpect visible "
      "btSetting/mcAiMsgMark");
  EXPECT_TRUE(core::Flags().isUnreadMsg);
  // The login gives the user an id, which the desk's file must hold once the sheet has been
  // opened.
  core::NativeBridge::Login(0);
  game.Play("wait 1\nenter\ntap btSetting\nuntil visible SettingWindow/btWriteUs\nwait 0.5");
  game.Play("tap SettingWindow/btWriteUs\nuntil visible SupportSheet/btSend\nwait 0.5\nback\nwait 0.5");
  EXPECT_FALSE(core::Flags().isUnreadMsg);
  // A file that is not there is read as an empty object, so that the optional is never
  // dereferenced while empty.
  const base::Json desk = base::Json::Parse(files.Read(desktop::SupportDesk::kFile).value_or("{}"));
  EXPECT_EQ(desk["user"]["id"].AsString(), core::NativeBridge::GetLoginUserID());
  EXPECT_EQ(desk["user"]["name"].AsString(), "Pepper");
  // The data counts cities and scenes from zero, so 1-4 is written as city 0 and scene 3.
  EXPECT_EQ(desk["user"]["data"].ToString(), R"({"gems":0,"city":0,"scene":3,"endCity":0,"endScene":0})");
  EXPECT_EQ(desk["language"].AsString(), "en");
  EXPECT_TRUE(desk["answers"][0]["read"].AsBool());

  // The language changes while the game runs. The sheet must write the current one at its next
  // opening, not the one from the first.
  DataMgr::SetGameLanguage(core::GameLanguage::Portuguese);
  game.Play("tap SettingWindow/btWriteUs\nuntil visible SupportSheet\nback");
  EXPECT_EQ(base::Json::Parse(*files.Read(desktop::SupportDesk::kFile))["language"].AsString(), "pt");
}

// The level of the piggy bank rises as the success window closes. It is read once then and again
// after the shop has closed as well, so a follow-up that ran a second time would show.
TEST(StoreTest, SuccessWindowAnswersTheBackKeyButNotItsShadeAndRunsWhatFollowsOnce) {
  test::PlayedGame game;
  game.Play("set int PiggyBankState 1\nset int PiggyBankHasNum 550\ngoto 1-4\ntap btShop\nwait 1");
  game.Play("tap itemPiggyBankCtr/btBuy\nuntil visible PaySheet/btPay\ntap PaySheet/btPay");
  // The tap on the shade must leave the window up, which the next step checks before it presses
  // the back key.
  game.Play(
      "until visible PurchaseSuccWindow/btOkay\nwait 0.5\ntap PurchaseSuccWindow/ImgShieldBg\nwait 0.5");
  game.Play("expect visible PurchaseSuccWindow/btOkay\nback\nuntil gone PurchaseSuccWindow");
  game.Play(
      "expect pref PiggyLv 1\nexpect visible ShopWindow\nback\nuntil gone ShopWindow\nexpect pref PiggyLv 1");
  // The bank held 550 gems, so a second delivery would leave more than that.
  EXPECT_EQ(DataMgr::PlayerGems(), 550);
}

TEST(StoreTest, BoostTimerCountsEveryMinuteLeft) {
  test::PlayedGame game;
  game.Play("goto 1-4\ntap btShop\nwait 1\ntap viewButton1/btRegion2\nwait 1");
  // 70.01 minutes are 4200.6 seconds. The 0.6 above the full 70 minutes is used up by the wait
  // before the label is read. Minutes beyond 59 must stay minutes and not turn into an hour.
  DataMgr::beanPlayer().SetPur2XBoostTimeLeft(core::NativeBridge::Now() + base::TimeSpan::FromMinutes(70.01));
  game.Play("wait 0.6\nexpect visible item_101/btActive\nexpect gone item_101/btBuy");
  EXPECT_EQ(engine::StageRoot().Find<engine::Label>("item_101/tTime").Text(), "70m00s");
}

// The second argument of the game sets the day on which it is played. The two days lie one week
// apart, and the box is on offer in the first week only.
TEST(StoreTest, EventBoxIsThisWeeksAndGoneInTheSummer) {
  {
    // The block ends the first game before the second one starts, so that two games never run at
    // once.
    test::PlayedGame game(false, base::DateTime(2024, 1, 5, 12));
    game.Play("goto 1-4\ntap btShop\nwait 1\ntap viewButton1/btRegion1\nwait 1");
    game.Play("expect text itemEventBox/tName Fleurine Box\nexpect text itemEventBox/btBuy/tText 320");
  }
  test::PlayedGame summer(false, base::DateTime(2024, 1, 12, 12));
  summer.Play(
      "goto 1-4\ntap btShop\nwait 1\ntap viewButton1/btRegion1\nwait 1\nexpect gone itemEventBox/goParent");
}

// A pack of event boxes shows the box of the week's event beside their number.
TEST(StoreTest, EventPackShowsThisWeeksBox) {
  // The two days belong to different events, so a picture that was fixed in the window would fail
  // one of them. Both packs must show the same box on the same day.
  for (const auto& [day, box] : {std::pair{base::DateTime(2024, 1, 5, 12), "boxes/fleurine"},
                                 std::pair{base::DateTime(2023, 12, 22, 12), "boxes/farm"}}) {
    SCOPED_TRACE(box);
    test::PlayedGame game(false, day);
    game.Play("goto 1-4\nopen EventBundlesWindow\nwait 1");
    for (const char* pack : {"itemEventOffer", "itemBigEventOffer"}) {
      EXPECT_EQ(engine::StageRoot()
                    .Find<engine::Image>(fmt::format("EventBundlesWindow/{}/iIcon", pack))
                    .SpriteName(),
                box);
    }
  }
}

// The shop and the starter window are open together, and each has a row for the same pack. Both
// rows could answer the one payment, so gems, boxes and equipment are all counted to show that it
// was delivered once.
TEST(StoreTest, PackPaidWhileTwoOfItsRowsLiveIsDeliveredOnce) {
  test::PlayedGame game;
  game.Play("goto 1-4\ngems 0\nopen ShopWindow\nwait 1\nopen StarterPackageWindow\nwait 2");
  // Boxes and equipment are counted beforehand because the game may start with some, while the
  // gems were set to 0 and can be compared outright.
  const int smallBoxes = DataMgr::BoxNum(core::BoxType::SmallBox);
  const std::size_t items = DataMgr::beanEquip().GetAllEquipBeans().size();
  game.Play("tap StarterPackageWindow/btBuy\nuntil visible PaySheet/btPay\ntap PaySheet/btPay");
  game.Play("until visible PurchaseSuccWindow/btOkay\nwait 0.5");
  EXPECT_EQ(DataMgr::PlayerGems(), 100);
  EXPECT_EQ(DataMgr::BoxNum(core::BoxType::SmallBox), smallBoxes + 3);
  // This one is an assertion because the next line reads the last element, which must exist. New
  // equipment is added at the end of the list, so the last element is the one from the pack.
  ASSERT_EQ(DataMgr::beanEquip().GetAllEquipBeans().size(), items + 1);
  EXPECT_EQ(DataMgr::beanEquip().GetAllEquipBeans().back()->id, 221);
}

TEST(StoreTest, SheetsFitTheirTextsInEveryLanguage) {
  test::PlayedGame game;
  game.Play("goto 1-4");
  for (const core::GameLanguage language : core::kSelectableLanguages) {
    DataMgr::SetGameLanguage(language);
    // Both sheets are called up directly, without the windows that usually lead to them, and lie
    // over each other while their texts are measured.
    core::BillingManager::OnPay("bq_orvi012306001.6500gems.9999");
    core::AIHelpMgr::ShowAIHelp();
    game.Play(
        "wait 0.2\nexpect visible PaySheet/btPay\nexpect visible SupportSheet/btSend\nexpect no-overflow");
    // The help sheet was opened last, so the back key closes it first and uncovers the cancel
    // button of the pay sheet. Both must be gone before the next language opens them again.
    game.Play(
        "back\nwait 0.2\ntap PaySheet/btCancel\nwait 0.2\nexpect gone PaySheet\nexpect gone SupportSheet");
  }
}

// Each offer reports its showing, the click on its row, the purchase and its hiding, with the whole seconds
// since it was shown; the supreme pack's hiding is not reported.
TEST(StoreTest, OffersReportTheirLifeInSecondsSinceTheyWereShown) {
  test::PlayedGame game;
  game.Play("goto 1-4");
  for (const auto& [window, purchaseId, isQuitReported] :
       {std::tuple{"AdvancedPackageWindow", 11, true}, std::tuple{"SupremePackageWindow", 12, false}}) {
    SCOPED_TRACE(window);
    // A spy lives for one pack only, so that the reports of the first are not counted with those
    // of the second.
    test::NativeSpy spy;
    const std::string sku = core::BillingManager::FindById(purchaseId)->sku;
    game.Play(
        fmt::format("open {0}\nuntil visible {0}/btBuy\nwait 3\ntap {0}/btBuy\nuntil visible "
                    "PaySheet/btPay\nwait 2\ntap PaySheet/btPay\nuntil gone {0}",
                    window));
    std::vector<std::string> reports;
    for (const std::string& call : spy.Take("Event_pop_pack")) {
      const std::vector<std::string> values = base::Split(call, '|');
      // The last three fields of a call are the action, the product and the seconds. A call that
      // ends in "click", the sku and "3" becomes "click 3", and the product between them is
      // checked on its own below.
      reports.push_back(fmt::format("{} {}", values.at(values.size() - 3), values.back()));
      EXPECT_EQ(values.at(values.size() - 2), sku);
    }
    // The buy button is tapped 3 seconds after the window appears and the payment follows 2
    // seconds later, which makes 5. The window goes at once after that, so its hiding has the same
    // 5.
    std::vector<std::string> expected = {"expo 0", "click 3", "purchase 5"};
    if (isQuitReported) expected.push_back("quit 5");
    EXPECT_EQ(reports, expected);
  }
}

TEST(StoreTest, WindowsFitTheirTextsInEveryLanguage) {
  test::PlayedGame game;
  game.Play("goto 1-4");
  for (const core::GameLanguage language : core::kSelectableLanguages) {
    // With both traces a failure names the number of the language and the window, which the script
    // alone would not tell for the language.
    SCOPED_TRACE(static_cast<int>(language));
    DataMgr::SetGameLanguage(language);
    for (const char* window : {"ShopWindow", "PiggyBankWindow", "PiggyBankHelpWindow", "StarterPackageWindow",
                               "AdvancedPackageWindow", "SupremePackageWindow", "NoadsPackageWindow",
                               "DailyPackageWindow", "DailyOfferWindow", "EventOfferPackageWindow",
                               "BigEventOfferPackageWindow", "FurTicketPackageWindow", "EventBundlesWindow",
                               "SpeedUpWindow", "PassWindow", "PurchaseSuccWindow", "RepairPurchaseWindow"}) {
      SCOPED_TRACE(window);
      // Each window is closed again, with half a second to go away, so that the overflow check of
      // the next one does not measure two at once.
      game.Play(
          fmt::format("open {0}\nwait 1\nexpect visible {0}\nexpect no-overflow\nback\nwait 0.5", window));
    }
  }
}

}  // namespace
}  // namespace ladle
