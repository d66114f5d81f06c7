// The club window played by taps, against the stand-in over loopback.
#include <algorithm>
#include <map>
#include <string>

#include <SQLiteCpp/Database.h>
#include <fmt/format.h>

#include "club_stand_in.h"
#include "clubs/windows/toggle_club_group.h"
#include "core/data/club_state.h"
#include "core/data/data_mgr.h"
#include "core/records/bean_equip.h"
#include "engine/scene/stage.h"
#include "engine/ui/scroll_view.h"
#include "inventory/equipment/equip_item.h"
#include "support/log_capture.h"
#include "support/native_spy.h"

namespace ladle {
namespace {

// From the floor into the first club of the list, and back to the club's view.
constexpr char kJoinFirstListed[] = R"(
                                       tap btGuild
                                       settle
                                       tap btJoinClub
                                       settle
                                       tap itemJoinClub_1/btJoinIn
                                       settle
                                       back
)";

// A signed-in player in the fourth city, beside the stand-in.
class ClubsByTaps : public testing::Test {
 protected:
  // The constructor's body runs once both members are built, which it needs: the account file is
  // written into the folder of the game.
  ClubsByTaps() { test::ClubStandIn::SignIn(game); }

  // A president of level 5 founds "Ladles" and gives it `points` this season.
  auto& FoundLadles(int points) {
    auto& founder = clubs.Player("founder", 5);
    test::LiveClubs::Must(founder.Await(CLUB_CALL(CreateGuild, {.guildName = "Ladles", .minLevel = 1})));
    const std::string id = founder.club.GetMyGuildId();
    // Points are committed under the flag of the running season, so the flag has to be fetched
    // from the server first.
    const auto season =
        founder.Await<club_client::SeasonFlagInfo>(CLUB_CALL(SAGetSeasonFlag, "club_season_gp", "founder"))
            .value;
    // ASSERT_TRUE would need a function that returns void, and this one returns the founder. So
    // the failure is only recorded, and the points are skipped when there is no season.
    EXPECT_TRUE(season.has_value());
    if (season) {
      test::LiveClubs::Must(
          founder.Await(CLUB_CALL(SACommitContribute, "club_season_gp", static_cast<int>(season->flag),
                                  points, "founder", id, "", "")));
    }
    return founder;
  }

  // Declared before the game, whose options take the address and chat port of the running server.
  // Members are destroyed in reverse, so the server also outlives the game.
  test::ClubStandIn clubs;
  test::PlayedGame game{clubs.GameOptions()};
};

TEST_F(ClubsByTaps, FoundingChargesTheGemsOnceTheClubExistsAndStoresTheMinimumAboveWhatWasTyped) {
  // With 999 gems the founding fails, and no club view appears. With 1500 it succeeds and leaves
  // 500, so the price of 1000 was taken once and the failed try cost nothing.
  game.Play(R"(set int EndlessCount 6
               goto 4-1
               settle
               gems 999
               tap btGuild
               settle
               tap btCreateClub
               expect text tCreateClubCost Founding a club costs 1K gems.
               expect text btCreate 1K
               tap btCreate
               settle
               expect gone btShowClubInfo
               gems 1500
               tap viewCreateClub/btClose
               until gone viewCreateClub 2
               tap btCreateClub
               tap ifClubName
               type Ladles
               tap ifClubMinLv
               type 4
               tap btCreate
               settle
               expect visible btShowClubInfo
               wait 3
               expect text viewGem/tGem 500
               back
               tap btClubSettings
               expect text viewClubSettingsCtr/ifClubMinLv 4)");
  // The two players stand on either side of the typed minimum of 4. The one at level 3 is refused
  // with code 305, and the other reads the club's record.
  auto& low = clubs.Player("low", 3);
  auto& high = clubs.Player("high", 5);
  const std::string id = "100001";
  EXPECT_EQ(low.Await(CLUB_CALL(Apply2JoinGuild, id, "")).code, 305);
  const auto guild = high.Await<club_client::wire::GuildInfo>(CLUB_CALL(GetGuildInfo, id)).value;
  ASSERT_TRUE(guild.has_value());
  EXPECT_EQ(guild->name(), "Ladles");
  // The typed 4 is held by the server as 5, while the settings field above shows 4 again. Code
  // that passes the minimum between window and server has to keep this difference of one.
  EXPECT_EQ(guild->level(), 5);
}

TEST_F(ClubsByTaps, ADonationFillsTheBarAndReachesAnotherMembersChat) {
  // The bar shows what is left after the levels already reached. Of 300 points, 100 went into the
  // first level, which leaves 200 of 240 at level 2. The hat's 400 make 600, and 600 less 240 is
  // 360 of 390 at level 3.
  auto& founder = FoundLadles(300);
  // The founder has to be online before the donation is made, since the test ends by reading the
  // chat message that reaches this client.
  test::LiveClubs::GoOnline(founder);

  // A legendary hat, worth 400 to the club.
  game.Play(R"(goto 4-1
               reward 10 321
               until visible GetEquipWindow 5
               wait 1
               back
               until gone GetEquipWindow 5
               settle)" +
            std::string(kJoinFirstListed) + R"(
               expect text tClubLv Level 2
               expect text sExpProgress/tValue 200/240 xp
               tap togEquip
               tap equipCell_1
               wait 0.05
               expect text tPreview Level 2
               wait 0.5
               expect text tPreview Level 2 +1
               expect text sExpNext/tValue 360/390 xp
               expect text sExpProgress/tValue +400 xp
               tap equipCell_1
               wait 0.5
               expect text tPreview Level 2
               expect text sExpProgress/tValue 200/240 xp
               tap equipCell_1
               wait 0.5
               tap btSalvage
               settle
               expect text tClubLv Level 3
               expect text sExpProgress/tValue 360/390 xp
               expect gone equipCell_1)");
  // Widths are compared as a ratio between an open tab and a closed one, within one unit, so the
  // test doesn't depend on the width of the whole group.
  const auto width = [](const char* tab) { return engine::StageRoot().Find(tab).Size().x; };
  EXPECT_NEAR(width("togEquip"), clubs::ToggleClubGroup::kOnScale * width("togMember"), 1)
      << "the open tab has grown, and the others made room";
  EXPECT_FLOAT_EQ(engine::StageRoot().Find("togEquip/on").Scale().x, clubs::ToggleClubGroup::kOnScale);
  EXPECT_FLOAT_EQ(engine::StageRoot().Find("togMember/on").Scale().x, 1);
  // The cell vanishing from the grid would not prove that the item was given, so the player's own
  // store is searched too.
  EXPECT_TRUE(std::ranges::none_of(core::DataMgr::beanEquip().GetAllUnEquips(),
                                   [](const core::EquipItem& item) { return item->id == 321; }))
      << "the hat is given";
  // The message crosses the chat connection on its own time. Waiting for the journal to note its
  // arrival comes first, because back() on an empty list would be undefined.
  founder.Hear("received ");
  const std::string note = founder.journal->received.back()->content;
  // The chat carries a text key and its values, not a finished sentence; the 400 is what the
  // donated item was worth.
  EXPECT_THAT(note, testing::HasSubstr(R"("k":"k_msgSalvaged")"));
  EXPECT_THAT(note, testing::HasSubstr(R"("c":400)"));
}

TEST_F(ClubsByTaps, TheDonationGridMarksWhatAHeldBlueprintIsForgedFrom) {
  // The club needs no points here; it only has to exist, so that the player can join it and reach
  // the donation tab.
  FoundLadles(0);
  game.Play("goto 4-1\nsettle");
  // The cleaver's blueprint, the fork that it is forged from, and a hat that it does not need.
  core::BeanEquip& equip = core::DataMgr::beanEquip();
  // A blueprint is an ordinary item whose level is kBlueprintLv. All three items are added before
  // the tab is opened, so the grid is built with them present.
  equip.AddNewEquip({.id = 321,
                     .lv = core::kBlueprintLv,
                     .quality = core::EquipQuality::Legendary,
                     .type = core::EquipType::EquipHand});
  equip.AddNewEquip(
      {.id = 121, .lv = 1, .quality = core::EquipQuality::Rare, .type = core::EquipType::EquipHand});
  equip.AddNewEquip(
      {.id = 100, .lv = 1, .quality = core::EquipQuality::Rare, .type = core::EquipType::EquipHat});
  game.Play(std::string(kJoinFirstListed) + "tap togEquip");
  // Keyed by item id, so the order of the cells doesn't matter. Comparing the whole map also shows
  // that the grid holds these three items and no others.
  std::map<int, bool> marked;
  for (const auto& cell : engine::StageRoot().Find("svSalvageEquips/content/cards").Children()) {
    marked[cell->Get<inventory::EquipItem>()->Attr()->id] = cell->Find("forgeGo").IsActive();
  }
  // Only 121, the material, carries the mark. The blueprint itself and the unrelated item 100 stay
  // without it.
  EXPECT_EQ(marked, (std::map<int, bool>{{100, false}, {121, true}, {321, false}}));
}

TEST_F(ClubsByTaps, TheClubListAsksForTheNextPageOnlyWhenScrolledToItsEnd) {
  // Each club gets a founder of its own. Twelve clubs fit on the first page, which is why the page
  // asked for later comes back empty.
  for (int club = 1; club <= 12; ++club) {
    auto& founder = clubs.Player(fmt::format("founder{}", club), 5);
    test::LiveClubs::Must(
        founder.Await(CLUB_CALL(CreateGuild, {.guildName = fmt::format("Club {}", club), .minLevel = 1})));
  }
  // The capture begins before the list is opened, so a page asked for too early would be counted
  // as well.
  test::LogCapture log;
  // Counts the info entries that equal this text exactly, which is how a request for a further
  // page shows itself here. If the logged text changes, this one has to change with it.
  const auto pages = [&] { return std::ranges::count(log.At(base::LogLevel::Info), "加载!!!"); };
  game.Play(R"(goto 4-1
               settle
               tap btGuild
               settle
               tap btJoinClub
               settle
               expect visible itemJoinClub_1)");
  EXPECT_EQ(pages(), 0) << "the first page came with the list";
  // The long drag reaches the end of the list. The wait and the second settle leave time for a
  // repeated request, which would raise the count above one.
  game.Play(R"(drag srJoinGuildList 0 3000
               settle
               wait 1
               settle)");
  EXPECT_EQ(pages(), 1) << "one more page, which was empty, until the list is scrolled again";
}

TEST_F(ClubsByTaps, TheRewardsListShowsEveryLevelFromTheSecondAndShadesThoseUpToTheJoining) {
  // 700 points pay 100 for the first level and 240 for the second, and the 360 left are short of
  // the 390 for the third. The player therefore joins at level 3, and the next reward is that of
  // level 4.
  FoundLadles(700);
  game.Play("goto 4-1\nsettle" + std::string(kJoinFirstListed) + R"(
               expect text tClubLv Level 3
               expect text tRewardLv Level 4
               tap btHelpRewards
               until visible GuildRewardsWindow 3
               expect visible itemGuildRewards_2/iMask
               expect visible itemGuildRewards_3/iMask
               expect gone itemGuildRewards_4/iMask)");
  const auto& rows = engine::StageRoot().Find<engine::ScrollView>("GuildRewardsWindow/scrollRect").Content();
  // One row for each level from 2 up to 50 makes 49; the first level has no row.
  EXPECT_EQ(rows.Children().size(), 49);
}

// Removed while away, with two notices: each window shows in its turn, its rewards in the order that the
// levels bring them, and the second owes nothing that the first paid.
TEST_F(ClubsByTaps, TwoRemovalNoticesOpenOneWindowAfterTheOther) {
  auto& founder = FoundLadles(700);
  game.Play("goto 4-1\nsettle" + std::string(kJoinFirstListed));
  const std::string id = founder.club.GetMyGuildId();
  // The call takes a whole player record, but the user id is the only field that is filled in
  // here.
  club_client::wire::Player gone;
  gone.set_user_id(test::ClubStandIn::kPlayer);
  // The removal comes before the notices, so the player is already without a club when the
  // restarted game reads them.
  test::LiveClubs::Must(founder.Await(CLUB_CALL(KickoutFromGuild, gone)));
  // The higher level is sent first. Its window pays the rewards up to level 12, so the notice for
  // level 7 has nothing left to pay, which the second window shows by having no reward rows.
  for (const char* level : {"12", "7"}) {
    test::LiveClubs::Must(
        founder.Await(CLUB_CALL(SendOfflineSystemMsg, test::ClubStandIn::kPlayer, 500, "removed",
                                R"({"userid":")" + std::string(test::ClubStandIn::kPlayer) +
                                    R"(","clubId":")" + id + R"(","clubLv":)" + level + "}")));
  }
  // Read before the restart, so that the sum checked at the end covers both windows.
  const std::int64_t gems = core::DataMgr::PlayerGems();
  // A tap on the shield behind the window must leave it open, because closing it is tied to its
  // button. After the first confirmation the second window comes up by itself, with its goInfo
  // part showing.
  game.Play(R"(restart
               settle
               await visible GuildBeKickWindow/btComfirm 10
               wait 0.3
               expect visible itemGuildRewards_7
               expect gone itemGuildRewards_8
               expect text itemGuildRewards_1/goReward/tValue x50
               expect text itemGuildRewards_7/goReward/tValue x40
               tap GuildBeKickWindow/ImgShieldBg
               wait 0.5
               expect visible GuildBeKickWindow/btComfirm
               tap GuildBeKickWindow/btComfirm
               settle
               await visible GuildBeKickWindow/goInfo 10
               wait 0.3
               expect gone itemGuildRewards_1
               tap GuildBeKickWindow/btComfirm
               settle
               until gone GuildBeKickWindow 2)");
  // Both windows together bring 40 gems. A reward paid by each of them would make the sum larger.
  EXPECT_EQ(core::DataMgr::PlayerGems(), gems + 40);
  EXPECT_EQ(core::club::SaveClubId(), "");
  // Another restart must bring no window: notices that were confirmed are not shown again.
  game.Play("restart\nsettle\nwait 2\nsettle\nexpect gone GuildBeKickWindow");
}

// A club that approves its members, or lets some in, only receives an application: the player is told so
// and stays without a club.
TEST_F(ClubsByTaps, AJoinThatOnlyAppliesSaysSo) {
  for (const auto mode : {club_client::GuildJoinModle::NeedApply, club_client::GuildJoinModle::SemiPublic}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // The mode is part of the founder's id, so each round has a different founder. Both clubs are
    // named Ladles, which is why the player joins by id and not by name.
    auto& founder = clubs.Player(fmt::format("founder{}", static_cast<int>(mode)), 5);
    test::LiveClubs::Must(
        founder.Await(CLUB_CALL(CreateGuild, {.guildName = "Ladles", .minLevel = 1, .joinModle = mode})));
    // The script passes through fmt::format, which puts the club's id in place of the braces. A
    // literal brace added to the script would have to be doubled. The restart gives each round a
    // fresh start.
    game.Play(fmt::format(R"(restart
                             goto 4-1
                             settle
                             tap btGuild
                             settle
                             tap btJoinClub
                             settle
                             tap ifClubID
                             type {}
                             tap btJoinFormID
                             settle
                             expect text TipWindow/tInfo Request sent! The club will decide.
                             back
                             until gone TipWindow 2
                             expect visible viewJoinClub
                             expect pref SaveClubId)",
                          founder.club.GetMyGuildId()));
  }
}

// The club window opens on its own panels, not on the list that was open when a failed join closed it, and
// the donation tab leads to the shop.
TEST_F(ClubsByTaps, TheWindowOpensOnItsPanelsAndTheDonationLeadsToTheShop) {
  // No club has been founded yet, so the id 999999 matches nothing and the join fails. That
  // failure is expected, hence allow-errors. Closing the error window closes the club window too,
  // and the next opening must begin at viewJoin.
  game.Play(R"(goto 4-1
               settle
               allow-errors
               tap btGuild
               settle
               tap btJoinClub
               settle
               tap ifClubID
               type 999999
               tap btJoinFormID
               settle
               expect visible GuildErrorWindow
               back
               until gone GuildWindow 2
               tap btGuild
               settle
               expect visible viewJoin
               expect gone viewJoinClub
               tap GuildWindow/Panel/btClose
               until gone GuildWindow 2)");
  // Founded only now, because the steps that follow join the first club in the list and need one
  // to be there.
  FoundLadles(0);
  game.Play(std::string(kJoinFirstListed) + R"(
               tap togEquip
               wait 0.5
               tap btShowShop
               until visible ShopWindow 2)");
}

// The same beside the sample clubs, whose members wear more as their level grows.
class SampleClubsByTaps : public testing::Test {
 protected:
  SampleClubsByTaps() { test::ClubStandIn::SignIn(game); }

  // The argument fills the server with the sample clubs, so no founder has to be set up and the
  // names and levels checked below come from that data.
  test::ClubStandIn clubs{true};
  test::PlayedGame game{clubs.GameOptions()};
};

TEST_F(SampleClubsByTaps, AMembersCardShowsWhatTheyWearAndTheClubOpensAtItsMembers) {
  game.Play("goto 4-1\nsettle" + std::string(kJoinFirstListed));
  // It takes the tips, so it listens only once the join's tip is gone.
  test::NativeSpy spy;
  // Row 1 is a level 2 member who wears something in the first hand but nothing in the second hand
  // or ring slot; row 4, at level 5, also wears a ring. Another member's item opens for reading
  // only, without btWear. The chat tab is left open on closing, to show that the next opening
  // returns to the members.
  game.Play(R"(
               expect text itemMember_1/tContribute 160 xp
               tap itemMember_1
               until visible viewMemberInfo/tHelperName 2
               expect text viewMemberInfo/tHelperName Noah 2
               expect visible viewMemberInfo/heqHand/iBack
               expect gone viewMemberInfo/heqHand2/iBack
               expect gone viewMemberInfo/heqRing/iBack
               wait 0.5
               tap viewMemberInfo/btClose
               until gone viewMemberInfo/tHelperName 2
               tap itemMember_4
               until visible viewMemberInfo/tHelperName 2
               expect text viewMemberInfo/tHelperName Yuki 5
               expect text viewMemberInfo/heqRing/tEquipLv 6
               wait 0.5
               tap viewMemberInfo/heqNecklace
               until visible EquipInfoWindow 2
               expect gone EquipInfoWindow/btWear
               back
               until gone EquipInfoWindow 2
               back
               until gone viewMemberInfo/tHelperName 2
               tap togMsg
               tap GuildWindow/Panel/btClose
               until gone GuildWindow 3
               tap btGuild
               settle
               expect visible viewMember
               expect gone viewClub/viewLoading
               expect text itemMember_1/tContribute 160 xp)");
  // An opening is reported once its members have come, and its closing after that.
  std::vector<std::string> behaviors;
  for (const std::string& call : spy.Take("Event_team_open")) {
    // The bars around the word matter: the name of the event itself contains "open", and a plain
    // search would find it in each call.
    for (const char* behavior : {"open", "close"}) {
      if (call.find(std::string("|") + behavior + "|") != std::string::npos) behaviors.emplace_back(behavior);
    }
  }
  // The spy began listening after the first opening, so the first report it holds is the closing,
  // followed by the second opening.
  EXPECT_THAT(behaviors, testing::ElementsAre("close", "open"));
}

// Members whose season totals cannot be had are not listed: the loading note stays under the club's error
// window, whose closing closes the club window.
TEST_F(SampleClubsByTaps, WithoutTheSeasonsTotalsTheMembersWaitUnderTheErrorWindow) {
  // The members are listed once while the server is whole, so their absence later can only come
  // from the missing totals.
  game.Play("goto 4-1\nsettle" + std::string(kJoinFirstListed) + R"(
               expect visible itemMember_1
               tap GuildWindow/Panel/btClose
               until gone GuildWindow 2)");
  // The table is renamed beneath the running server, so that reading the totals fails. Opening
  // with OPEN_READWRITE alone makes a wrong path throw instead of creating an empty database. The
  // temporary object closes the file at the end of the statement.
  SQLite::Database(clubs.folder.Path() / "server" / "clubs.db", SQLite::OPEN_READWRITE)
      .exec("ALTER TABLE contributions RENAME TO gone");
  // The failure is provoked, so errors are allowed from here on. One back closes the error window,
  // and the club window must go with it.
  game.Play(R"(allow-errors
               tap btGuild
               settle
               expect visible GuildErrorWindow
               expect visible viewClub/viewLoading
               expect gone itemMember_1
               back
               until gone GuildWindow 2)");
}

TEST(ClubDemoScene, SignsInAndListsTheClubsThatTheLevelMeets) {
  test::ClubStandIn clubs(/*sample=*/true);
  app::Options options = clubs.GameOptions();
  // The game starts in the demo scene instead of its usual one, so the club client is driven by
  // the scene's own fields and buttons.
  options.scene = "GuildDemo";
  test::PlayedGame game(options);
  // The first press, with no user id typed, and the search with no key must each answer with a
  // hint. Once signed in at level 3, the player is let into club 100002 at once, and userInfo is
  // checked for the membership after btstartGuildInit has run.
  game.Play(R"(until visible btInitSDK 5
               tap btInitSDK
               expect text tipText 初始化未设置用户,请输入用户id
               tap inputUserid
               type demo
               tap inputUserName
               type Demo
               tap inputUserLevel
               type 3
               tap btInitSDK
               settle
               expect text userInfo UID:demo U_NAME:Demo 玩家身份:非公会玩家
               tap btgetRecommandGuild
               settle
               tap btsearchGuild
               expect text tipText 请在搜索key中输入公会id
               tap inputKey
               type 100002
               tap btapplyToJoinGuild2
               settle
               expect text tipText 直接进入公会成功
               tap btstartGuildInit
               settle
               expect text userInfo UID:demo U_NAME:Demo 玩家身份:100002公会玩家)");
}

}  // namespace
}  // namespace ladle
