#include "clubs/guild_mgr.h"

#include <gmock/gmock.h>

#include "base/json_mapping.h"
#include "clubs/club_game.h"
#include "clubs/club_rewards.h"
#include "clubs/donation.h"
#include "clubs/found_club.h"
#include "core/data/club_state.h"
#include "core/data/data_mgr.h"
#include "core/guide/guide_flags.h"
#include "core/records/bean_equip.h"
#include "core/records/bean_player.h"
#include "core/requests/club_requests.h"
#include "core/tasks/task_mgr.h"
#include "engine/prefs/pref.h"
#include "engine/prefs/pref_store.h"
#include "support/log_capture.h"

namespace ladle::clubs {
namespace {

using club_client::SeasonFlagInfo;
using test::LiveClubs;
using testing::ElementsAre;
using testing::HasSubstr;

class GuildMgrTest : public testing::Test {
 protected:
  // Season calls to the service carry this flag. It is read from the current manager at each call,
  // so it stays right after a restart.
  int Flag() { return game.mgr->myClubInfo.GetFlag(); }

  // Confirms a removal notice's window, and waits for the service's answer: whether it was paid.
  bool Claim(const core::GuildBeKickRequest& notice) {
    // Empty until the callback runs, which keeps "no answer yet" apart from an answer of false.
    std::optional<bool> claimed;
    ClaimRemovalRewards(notice, [&](bool ok) { claimed = ok; });
    game.RunUntil([&] { return claimed.has_value(); });
    return *claimed;
  }

  // Sets a member's season total, as their own game would.
  void Give(test::ClubPlayer& player, const std::string& clubId, std::int64_t total) {
    // The total replaces the member's earlier one and is not added to it: giving 1300 and later
    // 1299 lowers the club by one point.
    LiveClubs::Must(player.Await(CLUB_CALL(SACommitContribute, game.mgr->ActivityId(), Flag(), total,
                                           player.club.GetUserId(), clubId, "", "")));
  }

  // Another player's club, which the game's player joins by its id.
  std::string JoinOthers(test::ClubPlayer& founder, std::int64_t total) {
    // The founder's total is given before the player joins, so the club already has its level at
    // that moment. That level becomes the joining level, above which rewards count; a total given
    // after the join raises the club past it.
    const std::string id = LiveClubs::Found(founder);
    if (total > 0) Give(founder, id, total);
    std::optional<JoinAnswer> answer;
    game.mgr->JoinGuild(id, [&](JoinAnswer joined) { answer = joined; });
    game.RunUntil([&] { return answer.has_value(); });
    EXPECT_EQ(answer, JoinAnswer::Success);
    // The join answers before the requests that follow it are done, so club data is only read
    // after this.
    game.Settle();
    return id;
  }

  // The player joins another's club at level 3, quits the game, and is removed meanwhile, with a notice of
  // each club level.
  std::string RemovedWhileAway(std::initializer_list<const char*> levels = {"7"}) {
    auto& founder = game.Other("founder");
    const std::string id = JoinOthers(founder, 700);
    // The manager belongs to the run that ends here. From here to the next start only the
    // founder's client is used, so the game hears nothing of the removal.
    game.game->Quit();
    club_client::wire::Player gone;
    gone.set_user_id(kOwnId);
    LiveClubs::Must(founder.Await(CLUB_CALL(KickoutFromGuild, gone)));
    for (const char* level : levels) {
      // The level is pasted into the JSON as it stands, and the notices are sent in the order of
      // the list, which is the order in which they are later shown.
      LiveClubs::Must(founder.Await(
          CLUB_CALL(SendOfflineSystemMsg, kOwnId, 500, "removed",
                    R"({"userid":"stub-account","clubId":")" + id + R"(","clubLv":)" + level + "}")));
    }
    return id;
  }

  // Notes each removal window that is asked for, while the answer lives.
  static auto NoteRemovals(std::vector<core::GuildBeKickRequest>& opened) {
    // The caller must keep the returned handler, since requests are noted only while it lives. The
    // vector must outlive it, as it is held by reference.
    return core::HandleRequest<core::GuildBeKickRequest>(
        [&opened](const core::GuildBeKickRequest& request) { opened.push_back(request); });
  }

  // The levels that the service holds as claimed by the game's player this season. Another
  // player's client asks, so the result does not depend on what the manager believes. An answer
  // without a value reads as an empty record.
  std::vector<std::string> ClaimRecord() {
    auto& other = game.Other("auditor");
    return other
        .Await<std::vector<std::string>>(
            CLUB_CALL(SASeasonClaimRecord, game.mgr->ActivityId(), kOwnId, Flag()))
        .value.value_or(std::vector<std::string>{});
  }

  // A weekly task of using equipment, running with nothing done, which a donation counts toward.
  static int UseEquipmentTask() {
    // Task ids are tried from 1 upward until one has the wanted type or the id is unknown; the
    // check after the loop tells the two apart.
    core::guide::GuideTask.Set(1);
    int task = 1;
    while (core::TaskMgr::GetWeeklyTask(task) &&
           core::TaskMgr::GetWeeklyTask(task)->TaskType != core::TaskType::ConsumeEquip) {
      ++task;
    }
    EXPECT_NE(core::TaskMgr::GetWeeklyTask(task), nullptr);
    // This replaces the whole list, so no other running task can take the progress.
    core::TaskMgr::weeklyTaskBeans() = {{.id = task, .type = core::TaskType::ConsumeEquip}};
    return task;
  }
  // The task's progress, or -1 if it is no longer running, which cannot be mistaken for a task
  // with nothing done.
  static int Used(int task) {
    const auto& tasks = core::TaskMgr::weeklyTaskBeans();
    const auto found = std::ranges::find(tasks, task, &core::BeanTask::id);
    return found == tasks.end() ? -1 : found->progress;
  }

  // Its constructor signs in and throws if the login fails, so a test body starts with a manager
  // that is ready.
  ClubGame game;
};

// The answer comes first and the joining level later: the flag and level are only checked after
// settling, when the season has been fetched.
TEST_F(GuildMgrTest, FoundingAnswersOnceTheClubExistsAndNotesTheLevelAtTheNextSeasonFetch) {
  std::optional<JoinAnswer> answer;
  game.mgr->CreateGuild("Ladles", 5, false, [&](JoinAnswer created) { answer = created; });
  game.RunUntil([&] { return answer.has_value(); });
  EXPECT_EQ(answer, JoinAnswer::Success);
  EXPECT_TRUE(core::Club().IsMember());
  EXPECT_THAT(game.spy->tips, ElementsAre("k_createSucc"));
  game.Settle();
  EXPECT_EQ(core::club::JoinClubFlag.Get(), Flag());
  EXPECT_EQ(core::club::JoinClubLv.Get(), 1);
  EXPECT_EQ(core::club::SaveClubId(), "") << "a founder's club is noted when the game ends";

  auto& low = game.Other("low", 3);
  const auto joined = low.Await(CLUB_CALL(Apply2JoinGuild, core::Club().ClubId(), ""));
  EXPECT_EQ(joined.code, 305) << "below the minimum of 5";
  const std::string id = core::Club().ClubId();
  // Only the quit writes the founder's club id, so the id is copied before it and looked up in the
  // raw prefs after it.
  game.game->Quit();
  EXPECT_EQ(game.game->prefs.GetString("SaveClubId"), id);
}

// Founding costs 1000 gems, which takes 1500 to 500. The price and the membership must both
// survive a run that ends without a regular quit.
TEST_F(GuildMgrTest, TheFoundingPriceIsStoredAsTheClubIsHeardOf) {
  core::DataMgr::SetPlayerGems(1500);
  // Stored beforehand, so that 1500 would come back after the kill if the price had been taken in
  // memory alone.
  core::DataMgr::beanPlayer().Save();
  std::optional<JoinAnswer> answer;
  FoundClub("Ladles", 4, false, [&](JoinAnswer created) { answer = created; });
  game.RunUntil([&] { return answer.has_value(); });
  ASSERT_EQ(answer, JoinAnswer::Success);
  EXPECT_EQ(core::DataMgr::PlayerGems(), 500);
  game.game->Kill();
  game.Start();
  EXPECT_EQ(core::DataMgr::PlayerGems(), 500);
  EXPECT_TRUE(core::Club().IsMember());
}

// A donation is sent as the player's new season total, while the club's experience is the sum over
// its members.
TEST_F(GuildMgrTest, DonationsSendTheNewTotalAndReachTheOthersChat) {
  auto& founder = game.Other("founder");
  const std::string id = JoinOthers(founder, 300);
  const MyClubInfo& club = game.mgr->myClubInfo;
  // Level 1 takes 100, so a total of 300 leaves 200 of the 240 that level 2 takes.
  EXPECT_EQ(club.clubLv, 2);
  EXPECT_EQ(club.GetClubExpProgress(), "200/240 xp");
  EXPECT_EQ(core::club::SaveClubId(), id);
  EXPECT_TRUE(game.mgr->CanDonate());

  // The preview changes nothing in the club. 200 + 400 = 600 fills the 240 of level 2, which is
  // one level gained, and leaves 360 of level 3's 390.
  const SalvagePreview preview = club.AddGuildSalvageLv(400);
  EXPECT_EQ(preview.levels, 1);
  EXPECT_EQ(preview.exp, 360);
  EXPECT_EQ(preview.needExp, 390);

  // Both ends must be on the chat before the donation, as the founder is to hear its note live.
  LiveClubs::GoOnline(founder);
  game.RunUntil([&] { return game.mgr->Agent()->IsConnected(); });
  std::optional<bool> taken;
  game.mgr->SaCommitContribute(400, [&](bool ok) { taken = ok; });
  game.RunUntil([&] { return taken.has_value(); });
  EXPECT_EQ(taken, true);
  game.Settle();
  EXPECT_EQ(club.clubLv, 3);
  EXPECT_EQ(club.GetClubExpProgress(), "360/390 xp");
  founder.Hear("received ");
  const std::string note = founder.journal->received.back()->content;
  EXPECT_THAT(note, HasSubstr(R"("k":"k_msgSalvaged")"));
  EXPECT_THAT(note, HasSubstr(R"("c":400)"));

  // Without the reset the next wait would end at once on the first donation's answer.
  taken.reset();
  game.mgr->SaCommitContribute(100, [&](bool ok) { taken = ok; });
  game.RunUntil([&] { return taken.has_value(); });
  game.Settle();
  EXPECT_EQ(club.totalClubExp, 800) << "the second donation sends 500, the player's new total";
  EXPECT_EQ(club.playerContribute, 500);
}

// Level 5 begins at exactly 100 + 240 + 390 + 570 = 1300. A profit level is claimed without a tap,
// and its bonus depends on both the club's current level and the city.
TEST_F(GuildMgrTest, ProfitLevelsAreClaimedOnceAndPayFromTheFourthCity) {
  auto& founder = game.Other("founder");
  JoinOthers(founder, 1300);
  EXPECT_EQ(game.mgr->myClubInfo.clubLv, 5);
  EXPECT_EQ(core::club::SaveClubLv.Get(), 5);
  EXPECT_THAT(ClaimRecord(), ElementsAre("5"));
  EXPECT_FALSE(game.mgr->myClubInfo.CanClaimRewards()) << "joined at 5, and 5 is a profit level";

  // The bonus needs the level and the city together: at club level 5, city index 3 pays 1.2 times
  // and index 2 pays the plain 1.
  core::DataMgr::LoadEntity(3, 0);
  EXPECT_FLOAT_EQ(game.mgr->AddClubProfit(), 1.2F);
  core::DataMgr::LoadEntity(2, 0);
  EXPECT_FLOAT_EQ(game.mgr->AddClubProfit(), 1);

  game.Restart();
  EXPECT_THAT(ClaimRecord(), ElementsAre("5")) << "claimed once";
  // The city that pays is loaded again, so that the factor of 1 below can only come from the lower
  // club level.
  core::DataMgr::LoadEntity(3, 0);
  // One point short of level 5. The level, the bonus and the saved level all follow the club down,
  // though level 5 stays claimed.
  Give(founder, core::Club().ClubId(), 1299);
  game.mgr->SaFetchSeasonGuildInfo({});
  game.Settle();
  EXPECT_EQ(game.mgr->myClubInfo.clubLv, 4);
  EXPECT_FLOAT_EQ(game.mgr->AddClubProfit(), 1);
  EXPECT_EQ(core::club::SaveClubLv.Get(), 4);
}

// Having joined at level 3, the player is owed nothing for levels 1 to 3. Levels 4 and 6 are
// claimed by hand, one at a time, and level 5 is skipped as a profit level.
TEST_F(GuildMgrTest, RewardsStartAboveTheJoiningLevelAndStepOverProfitLevels) {
  auto& founder = game.Other("founder");
  const std::string id = JoinOthers(founder, 700);
  MyClubInfo& club = game.mgr->myClubInfo;
  ASSERT_EQ(club.clubLv, 3);
  EXPECT_EQ(core::club::JoinClubLv.Get(), 3);
  EXPECT_EQ(club.ShowRewardsIndex(), 3);
  EXPECT_FALSE(club.CanClaimRewards());

  // 700 is level 3 with 360 experience. Adding what levels 3, 4 and 5 take (390, 570 and 760)
  // gives 2420, which is level 6, again with 360.
  Give(founder, id, 700 + 390 + 570 + 760);
  game.mgr->SaFetchSeasonGuildInfo({});
  game.Settle();
  ASSERT_EQ(club.clubLv, 6);
  ASSERT_TRUE(game.mgr->CanClaimRewards());
  const int tickets = core::DataMgr::PlayerFurnitureTicket();
  std::optional<core::RewardGrant> grant;
  ClaimNextClubReward([&](const auto& granted) { grant = granted; });
  // Called while the first claim is still out. It is dropped without an answer, so its callback
  // must not run at all.
  ClaimNextClubReward([](const auto&) { FAIL() << "one claim at a time"; });
  game.RunUntil([&] { return grant.has_value(); });
  EXPECT_EQ(core::DataMgr::PlayerFurnitureTicket(), tickets + 50) << "level 4 brings 50 tickets";
  EXPECT_TRUE(club.IsClaimed(4)) << "counted claimed at once";
  EXPECT_EQ(NextClubRewardLv(), 6) << "level 5 is profit, so level 6's club box is next";

  const int boxes = core::club::HaveGuildBoxNum.Get();
  grant.reset();
  ClaimNextClubReward([&](const auto& granted) { grant = granted; });
  game.RunUntil([&] { return grant.has_value(); });
  EXPECT_EQ(core::club::HaveGuildBoxNum.Get(), boxes + 1);
  game.Settle();
  // Level 5 is in the record though nobody tapped for it. The order is left open, since only the
  // set of claimed levels matters.
  EXPECT_THAT(ClaimRecord(), testing::UnorderedElementsAre("5", "4", "6"));
  EXPECT_FALSE(game.mgr->CanClaimRewards());
}

// A run that ended, or an answer that was lost, after the claim was sent: the service's record decides.
TEST_F(GuildMgrTest, AClaimLeftUnansweredIsGrantedOnceIfRecordedAndOtherwiseOffered) {
  auto& founder = game.Other("founder");
  const std::string id = JoinOthers(founder, 700);
  // The manager does not fetch this total now; it learns of level 6 at the login of the first
  // restart.
  Give(founder, id, 700 + 390 + 570 + 760);
  // The prefs under which a claim is noted while it is unanswered. Writing them by hand puts the
  // game where a lost answer would leave it.
  const engine::IntPref claimingLv{"ClubClaimingLv"};
  const engine::IntPref claimingFlag{"ClubClaimingFlag"};
  const auto leftOpen = [&](int lv, bool recorded) {
    if (recorded) {
      // A second client signed in to the player's own account makes the claim, so the service has
      // it on record and the running game knows nothing of it.
      LiveClubs::Must(game.Other(kOwnId).Await(
          CLUB_CALL(SASeasonClaim, game.mgr->ActivityId(), kOwnId, Flag(), std::to_string(lv))));
    }
    // The level and the season flag are noted together, since the service's record is asked for
    // per season. The restart's sign-in settles before it returns, so the outcome can be checked
    // right after leftOpen.
    claimingLv.Set(lv);
    claimingFlag.Set(Flag());
    game.Restart();
  };

  const int tickets = core::DataMgr::PlayerFurnitureTicket();
  leftOpen(4, true);
  EXPECT_EQ(core::DataMgr::PlayerFurnitureTicket(), tickets + 50) << "level 4 brings 50 tickets";
  EXPECT_FALSE(claimingLv.Has());
  // With the note gone, the level that is still on record must not pay again at a further start.
  game.Restart();
  EXPECT_EQ(core::DataMgr::PlayerFurnitureTicket(), tickets + 50) << "granted once";

  const int boxes = core::club::HaveGuildBoxNum.Get();
  leftOpen(6, false);
  EXPECT_EQ(core::club::HaveGuildBoxNum.Get(), boxes);
  EXPECT_FALSE(claimingLv.Has());
  EXPECT_EQ(NextClubRewardLv(), 6) << "never taken, so offered again";
  EXPECT_TRUE(game.mgr->CanClaimRewards());

  // Started only here, so errors of the earlier restarts are not in it.
  const test::LogCapture log;
  // A noted level that the game does not have is logged and dropped. If the note stayed, each
  // start would meet it again.
  leftOpen(98765, false);
  EXPECT_FALSE(claimingLv.Has());
  EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("club level 98765")));
}

// The notices were left while the game was off. They are shown one at a time, and their levels
// come from outside, so a bad level is dropped and a huge one is capped.
TEST_F(GuildMgrTest, APlayerRemovedWhileAwayIsOwedWhatTheLevelsAboveTheirJoiningBrought) {
  auto& founder = game.Other("founder");
  const std::string id = JoinOthers(founder, 700);
  game.game->Quit();
  EXPECT_EQ(game.game->prefs.GetString("SaveClubId"), id);

  club_client::wire::Player gone;
  gone.set_user_id(kOwnId);
  LiveClubs::Must(founder.Await(CLUB_CALL(KickoutFromGuild, gone)));
  const auto notice = [&](const std::string& level) {
    LiveClubs::Must(founder.Await(
        CLUB_CALL(SendOfflineSystemMsg, kOwnId, 500, "removed",
                  R"({"userid":"stub-account","clubId":")" + id + R"(","clubLv":)" + level + "}")));
  };
  // The second level is a JSON text and not a number, so that notice is dropped; the third is far
  // above the highest level and is cut to it.
  notice("7");
  notice(R"("x")");
  notice("1000000");

  game.Start();
  std::vector<core::GuildBeKickRequest> opened;
  const auto handler =
      core::HandleRequest<core::GuildBeKickRequest>([&](const auto& request) { opened.push_back(request); });
  // The sign-in inside Start ran before the handler existed. Initializing again asks for the
  // notice while someone listens.
  game.mgr->InitGuild();
  game.Settle();
  ASSERT_EQ(opened.size(), 1) << "one notice at a time";
  EXPECT_EQ(opened[0].clubLv, 7);
  // What levels 4, 6 and 7 bring. Level 5 is a profit level with nothing to hand out, yet it is
  // among the claims below, so that the service records it too.
  EXPECT_EQ(opened[0].rewards, (UngetRewards{{11, 50}, {12, 1}, {15, 80}}));
  EXPECT_THAT(game.mgr->RemovalClaims(7), ElementsAre("7", "6", "5", "4"));
  // The next notice only opens once this one is answered. An empty callback is accepted.
  ClaimRemovalRewards(opened[0], {});
  game.Settle();
  ASSERT_EQ(opened.size(), 2) << "the notice without a level is dropped";
  EXPECT_EQ(opened[1].clubLv, core::DataMgr::clubLvMax());
}

// Each notice shows what the notices before it left owed, in the order that the levels bring it, and pays
// what it shows; the club is forgotten with the last.
TEST_F(GuildMgrTest, TwoRemovalNoticesShowOneAfterTheOtherAndEachPaysWhatItShows) {
  // The higher notice is sent first. It covers levels 4 to 12 and so leaves nothing for the one at
  // level 7.
  const std::string id = RemovedWhileAway({"12", "7"});
  game.Start();
  std::vector<core::GuildBeKickRequest> opened;
  const auto handler = NoteRemovals(opened);
  game.mgr->InitGuild();
  game.Settle();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].clubLv, 12);
  EXPECT_EQ(opened[0].rewards,
            (UngetRewards{{11, 50}, {12, 1}, {15, 80}, {6, 10}, {16, 2}, {4, 1}, {1, 40}}));

  const std::int64_t gems = core::DataMgr::PlayerGems();
  const int tickets = core::DataMgr::PlayerFurnitureTicket();
  EXPECT_TRUE(Claim(opened[0]));
  EXPECT_EQ(core::DataMgr::PlayerGems(), gems + 40);
  EXPECT_EQ(core::DataMgr::PlayerFurnitureTicket(), tickets + 50);
  EXPECT_EQ(core::club::SaveClubId(), id) << "a notice is left";
  // The joining level has to outlast the first payout, as the second notice's rewards are still
  // counted from it. Only the last notice sets it back to 1.
  EXPECT_EQ(core::club::JoinClubLv.Get(), 3);

  game.Settle();
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[1].clubLv, 7);
  EXPECT_TRUE(opened[1].rewards.empty()) << "its levels were paid by the first";
  // A notice with nothing to pay must still be confirmed, because confirming it is what forgets
  // the club.
  EXPECT_TRUE(Claim(opened[1]));
  EXPECT_EQ(core::DataMgr::PlayerGems(), gems + 40);
  EXPECT_EQ(core::club::SaveClubId(), "");
  EXPECT_EQ(core::club::JoinClubLv.Get(), 1);

  game.Restart();
  const auto again = NoteRemovals(opened);
  game.mgr->InitGuild();
  game.Settle();
  EXPECT_EQ(opened.size(), 2) << "each notice once";
}

TEST_F(GuildMgrTest, LeavingClosesTheChatForgetsTheSeasonAndStartsTheCooldown) {
  auto& founder = game.Other("founder");
  const std::string id = JoinOthers(founder, 0);
  // Given after joining an empty club at level 1. The 300 bring it to level 2, so there is a
  // reward to claim and a mark that can go away.
  Give(founder, id, 300);
  game.mgr->SaFetchSeasonGuildInfo({});
  // Both must be true first, or the checks after leaving would pass without anything having
  // changed.
  game.RunUntil([&] { return game.mgr->Agent()->IsConnected() && core::Club().CanClaimRewards(); });

  game.mgr->QuitGuild();
  game.Settle();
  EXPECT_FALSE(core::Club().IsMember());
  EXPECT_FALSE(core::Club().CanClaimRewards()) << "the HUD's mark goes";
  EXPECT_FALSE(game.mgr->Agent()->IsConnected());
  EXPECT_EQ(game.spy->notices[core::ChangeNotifys::QuitGuildSucc], 1);

  game.spy->tips.clear();
  // During the cooldown the refusal is a tip on the screen, and the callback is never called.
  game.mgr->JoinGuild(id, [](JoinAnswer) { FAIL() << "no answer during the cooldown"; });
  EXPECT_THAT(game.spy->tips, ElementsAre("k_cdJoinClub"));
  // An hour or more is shown in hours and less in minutes, in both cases rounded up: 23:30 becomes
  // 24h, and 20 minutes 10 seconds become 21m. The text so never promises too early a time.
  EXPECT_EQ(GuildMgr::CooldownText(base::TimeSpan(12, 0, 0)), "12h");
  EXPECT_EQ(GuildMgr::CooldownText(base::TimeSpan(0, 20, 0)), "20m");
  EXPECT_EQ(GuildMgr::CooldownText(base::TimeSpan(23, 30, 0)), "24h");
  EXPECT_EQ(GuildMgr::CooldownText(base::TimeSpan(0, 20, 10)), "21m");
}

TEST_F(GuildMgrTest, AnotherAccountsSignInLogsInAnewWithoutTheOldClub) {
  auto& founder = game.Other("founder");
  JoinOthers(founder, 300);
  game.RunUntil([&] { return game.mgr->Agent()->IsConnected(); });
  // The account stub holds a reference to this string, so the assignment alone changes the account
  // it reports. The manager takes notice when the login event is raised on the next line.
  game.userId = "second-account";
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::LoginSuccess);
  game.Settle();
  EXPECT_TRUE(game.mgr->IsReady());
  EXPECT_EQ(game.mgr->Agent()->GetUserId(), "second-account");
  EXPECT_FALSE(core::Club().IsMember());
  EXPECT_EQ(game.mgr->myClubInfo.clubLv, 0);
  EXPECT_FALSE(game.mgr->Agent()->IsConnected());
}

// The same call to leave has two outcomes: with other members present the club gets a new owner,
// and with none it is dismissed.
TEST_F(GuildMgrTest, APresidentWhoLeavesHandsTheClubOnOrAloneDismissesIt) {
  const auto found = [&] {
    std::optional<JoinAnswer> answer;
    game.mgr->CreateGuild("Ladles", 1, false, [&](JoinAnswer created) { answer = created; });
    game.RunUntil([&] { return answer.has_value(); });
    game.Settle();
    return core::Club().ClubId();
  };
  const std::string first = found();
  auto& ada = game.Other("ada", 9);
  auto& bo = game.Other("bo", 9);
  LiveClubs::Must(ada.Await(CLUB_CALL(Apply2JoinGuild, first, "")));
  LiveClubs::Must(bo.Await(CLUB_CALL(Apply2JoinGuild, first, "")));
  game.mgr->QuitGuild();
  game.Settle();
  // Asked through a remaining member, since the player is out of the club. Ada and Bo have equal
  // levels, and Ada, who joined first, is the new owner.
  const auto owner = bo.Await<club_client::wire::GuildInfo>(CLUB_CALL(GetGuildInfo, first)).value;
  ASSERT_TRUE(owner.has_value());
  EXPECT_EQ(owner->owner_id(), "ada");

  const std::string second = found();
  ASSERT_NE(second, first);
  game.mgr->QuitGuild();
  game.Settle();
  EXPECT_FALSE(bo.Await<club_client::wire::GuildInfo>(CLUB_CALL(GetGuildInfo, second)).isSucess)
      << "dismissed";
}

TEST_F(GuildMgrTest, WithTheServiceGoneARefreshSaysSoOnceAndTheGameGoesOn) {
  auto& founder = game.Other("founder");
  JoinOthers(founder, 300);
  int errors = 0;
  const auto handler = core::HandleRequest<core::GuildErrorRequest>([&](const auto&) { ++errors; });
  // Destroying the server makes the requests that follow fail, while the club data already fetched
  // stays in the manager.
  game.clubs.server.reset();
  game.mgr->InitGuild();
  game.Settle();
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(core::Club().IsMember()) << "what was known stays";
  // A second of play at 60 frames a second, to see that nothing thrown or left over stops the game
  // later.
  game.Frames(60);
}

TEST_F(GuildMgrTest, ALostChatIsTriedAgainAfterPausesThatDoubleUpToAMinuteAndComesBack) {
  // Each pause is computed from the one before. 0 gives 1, which then doubles up to 32; the next
  // would be 64 and is cut to 60, where it stays.
  std::vector<float> pauses{0};
  while (pauses.size() < 9) pauses.push_back(GuildMgr::NextReconnectPause(pauses.back()));
  EXPECT_THAT(pauses, ElementsAre(0, 1, 2, 4, 8, 16, 32, 60, 60));

  auto& founder = game.Other("founder");
  JoinOthers(founder, 0);
  game.RunUntil([&] { return game.mgr->Agent()->IsConnected(); });
  // The ports are read while the server still exists. The running game keeps the addresses it was
  // started with, so the new server has to open on the same ones.
  const std::uint16_t http = game.clubs.server->HttpPort();
  const std::uint16_t chat = game.clubs.server->ChatPort();
  game.clubs.server.reset();
  // A pause of one second, then of two.
  game.RunUntil([&] { return game.mgr->ReconnectPause() >= 4; });
  EXPECT_TRUE(core::Club().IsMember()) << "play goes on in the club";
  game.clubs.StartServer(http, chat);
  // The pause has reached 4 seconds by now, so the next attempt falls well within the ten seconds
  // that RunUntil waits. A connection sets the pause back to 0.
  game.RunUntil([&] { return game.mgr->Agent()->IsConnected(); });
  EXPECT_EQ(game.mgr->ReconnectPause(), 0);
}

// A profile that cannot be read leaves the member's extra data empty, while the name and id are
// kept, so the list still has both members.
TEST_F(GuildMgrTest, MembersWithAnUnreadableProfileStillHaveARow) {
  auto& founder = game.Other("founder");
  JoinOthers(founder, 0);
  std::optional<std::size_t> listed;
  game.mgr->GetMembersWithGuild([&](const auto& players) { listed = players.size(); });
  game.RunUntil([&] { return listed.has_value(); });
  const auto& members = game.mgr->myClubPlayerInfos;
  ASSERT_EQ(members.size(), 2);
  const auto other = std::ranges::find(members, "founder", &MyPlayerInfo::userId);
  ASSERT_NE(other, members.end());
  EXPECT_EQ(other->userName, "Chef founder");
  EXPECT_FALSE(other->extendInfo.has_value()) << "its profile is no profile";
  const auto own = std::ranges::find(members, kOwnId, &MyPlayerInfo::userId);
  ASSERT_NE(own, members.end());
  EXPECT_EQ((*own->extendInfo)["gl"].AsInt(), 0) << "the first login of a run knows no club yet";
}

TEST_F(GuildMgrTest, ADonationTakesTheItemsChosenAtTheTapAndOnlyOnceTheServiceHasIt) {
  auto& founder = game.Other("founder");
  JoinOthers(founder, 300);
  core::BeanEquip& equip = core::DataMgr::beanEquip();
  core::EquipAttr legendary{.id = 1, .lv = 1, .quality = core::EquipQuality::Legendary};
  // Two items with the same attributes. The test can so tell that the donation takes the very item
  // chosen and not merely an equal one.
  const core::EquipItem given = equip.AddNewEquip(legendary);
  const core::EquipItem kept = equip.AddNewEquip(legendary);
  const int worth = ClubExpOf(*given);
  // An item worth nothing would let the check of the club's total pass without a donation.
  ASSERT_GT(worth, 0);
  const int useTask = UseEquipmentTask();
  const auto used = [&] { return Used(useTask); };

  std::optional<bool> taken;
  // The donation counts as running from the call itself, before any frame. The second call is
  // therefore refused at once, and its item stays.
  DonateItems({given}, [&](bool ok) { taken = ok; });
  EXPECT_TRUE(IsDonating());
  DonateItems({kept}, [](bool) { FAIL() << "a second donation waits for the first"; });
  game.RunUntil([&] { return taken.has_value(); });
  EXPECT_EQ(taken, true);
  EXPECT_FALSE(equip.Holds(given));
  EXPECT_TRUE(equip.Holds(kept));
  EXPECT_EQ(used(), 1);
  game.Settle();
  EXPECT_EQ(game.mgr->myClubInfo.totalClubExp, 300 + worth);

  // With no service the answer is false. The item is only removed on success, so there is nothing
  // to give back, and the task's progress stays at 1.
  game.clubs.server.reset();
  taken.reset();
  DonateItems({kept}, [&](bool ok) { taken = ok; });
  game.RunUntil([&] { return taken.has_value(); });
  EXPECT_EQ(taken, false);
  EXPECT_TRUE(equip.Holds(kept)) << "what the service did not take stays";
  EXPECT_EQ(used(), 1);
}

// The game died with a donation sent and unanswered. At the next start the season's total tells whether the
// service took it: then its item goes, else it stays; either way the note is gone.
TEST_F(GuildMgrTest, ADonationThatTheGameDidNotLiveToHearIsSettledAtTheNextStart) {
  auto& founder = game.Other("founder");
  const std::string id = JoinOthers(founder, 300);
  const core::EquipAttr legendary{.id = 1, .lv = 1, .quality = core::EquipQuality::Legendary};
  const int worth = ClubExpOf(legendary);
  const auto held = [] { return core::DataMgr::beanEquip().GetAllEquipBeans().size(); };
  const int useTask = UseEquipmentTask();
  // The task and, further down, the item are saved by hand, as the kill would otherwise lose them
  // and the counts after the start would mean nothing.
  core::TaskMgr::SaveTaskBean();
  for (const bool isTaken : {true, false}) {
    SCOPED_TRACE(isTaken ? "taken" : "not taken");
    const core::EquipItem given = core::DataMgr::beanEquip().AddNewEquip(legendary);
    core::DataMgr::beanEquip().Save();
    const std::size_t before = held();
    // The total that the donation would have brought, which is what the service is compared with.
    // In the first pass that is 0 + worth; in the second it is twice the worth, which the service
    // never receives.
    const std::int64_t total = game.mgr->myClubInfo.playerContribute + worth;
    // The note as the game leaves it before an answer: the season's flag, the new total and the
    // items given.
    engine::Prefs().SetString("ClubDonationSent", fmt::format(R"({{"flag":{},"total":{},"items":[{}]}})",
                                                              Flag(), total, base::ToJson(*given)));
    if (isTaken) Give(game.Other(kOwnId), id, total);
    game.game->Kill();
    game.Start();
    EXPECT_EQ(held(), isTaken ? before - 1 : before);
    // The first pass brings the progress to 1. The second, not taken, must leave it there.
    EXPECT_EQ(Used(useTask), 1) << "what was taken counts as used, once";
    EXPECT_FALSE(engine::Prefs().HasKey("ClubDonationSent"));
  }
}

TEST_F(GuildMgrTest, TheRemovalWindowsClaimGrantsTheOwedRewardsOnceAndForgetsTheClub) {
  const std::string id = RemovedWhileAway();
  game.Start();
  std::vector<core::GuildBeKickRequest> opened;
  const auto handler =
      core::HandleRequest<core::GuildBeKickRequest>([&](const auto& request) { opened.push_back(request); });
  game.mgr->InitGuild();
  game.Settle();
  ASSERT_EQ(opened.size(), 1);

  const int tickets = core::DataMgr::PlayerFurnitureTicket();
  const int food = core::DataMgr::PlayerPetFoods();
  const int boxes = core::club::HaveGuildBoxNum.Get();
  // Levels 4 to 7 pay 50 tickets, one club box and 80 pet food, and the claim also clears the
  // remembered club and joining level.
  EXPECT_TRUE(Claim(opened[0]));
  EXPECT_EQ(core::DataMgr::PlayerFurnitureTicket(), tickets + 50);
  EXPECT_EQ(core::DataMgr::PlayerPetFoods(), food + 80);
  EXPECT_EQ(core::club::HaveGuildBoxNum.Get(), boxes + 1);
  EXPECT_EQ(core::club::SaveClubId(), "");
  EXPECT_EQ(core::club::JoinClubLv.Get(), 1);
  game.Settle();
  EXPECT_THAT(ClaimRecord(), testing::UnorderedElementsAre("7", "6", "5", "4"));

  game.Restart();
  const auto again =
      core::HandleRequest<core::GuildBeKickRequest>([&](const auto& request) { opened.push_back(request); });
  game.mgr->InitGuild();
  game.Settle();
  EXPECT_EQ(opened.size(), 1) << "never again";
}

// The payout is noted before it is sent: a run that ended, or an answer that was lost, is settled from the
// service's record, and pays once whichever way it went.
TEST_F(GuildMgrTest, ARemovalsPayoutLeftUnansweredIsPaidOnceIfRecordedAndOtherwiseOfferedAgain) {
  const std::string id = RemovedWhileAway();
  std::vector<core::GuildBeKickRequest> opened;
  // The handler lives only for this call, which settles before it returns, so a window asked for
  // during the sign-in is noted.
  const auto signIn = [&] {
    const auto handler = core::HandleRequest<core::GuildBeKickRequest>(
        [&](const auto& request) { opened.push_back(request); });
    game.mgr->InitGuild();
    game.Settle();
  };
  game.Start();
  signIn();
  ASSERT_EQ(opened.size(), 1);
  const int tickets = core::DataMgr::PlayerFurnitureTicket();
  const int food = core::DataMgr::PlayerPetFoods();
  const int boxes = core::club::HaveGuildBoxNum.Get();
  // The number of payouts so far, always measured from the amounts before the first attempt, so a
  // second payment at any later start would show.
  const auto expectPaid = [&](int times) {
    EXPECT_EQ(core::DataMgr::PlayerFurnitureTicket(), tickets + 50 * times);
    EXPECT_EQ(core::DataMgr::PlayerPetFoods(), food + 80 * times);
    EXPECT_EQ(core::club::HaveGuildBoxNum.Get(), boxes + times);
  };
  const engine::TextPref outstanding{"ClubRemovalClaim"};

  // Sent to a service that is gone: nothing is paid, and the next sign-in finds it never taken.
  game.clubs.server.reset();
  // A failed payout grants nothing and keeps its note, because from here the game cannot tell
  // whether the service took it.
  EXPECT_FALSE(Claim(opened[0]));
  EXPECT_TRUE(outstanding.Has());
  game.clubs.StartServer();
  game.Restart();
  signIn();
  expectPaid(0);
  EXPECT_FALSE(outstanding.Has());
  ASSERT_EQ(opened.size(), 2) << "offered again";
  EXPECT_EQ(core::club::SaveClubId(), id);

  // Taken by the service, and the run ends before the answer is heard.
  LiveClubs::Must(game.Other("auditor").Await(CLUB_CALL(SASeasonClaim, game.mgr->ActivityId(), kOwnId, Flag(),
                                                        std::vector<std::string>{"7", "6", "5", "4"})));
  // The payout is noted at this call, and the restart follows without a frame between, so the run
  // ends unanswered. The auditor has already put the same levels on record, and the next sign-in
  // finds them there and pays.
  ClaimRemovalRewards(opened[1], {});
  game.Restart();
  signIn();
  expectPaid(1);
  EXPECT_EQ(opened.size(), 2) << "the notice is answered, not shown";
  EXPECT_EQ(core::club::SaveClubId(), "");
  EXPECT_EQ(core::club::JoinClubLv.Get(), 1);
  EXPECT_FALSE(outstanding.Has());

  game.Restart();
  signIn();
  expectPaid(1);
  EXPECT_EQ(opened.size(), 2);
}

}  // namespace
}  // namespace ladle::clubs
