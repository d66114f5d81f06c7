/*
 * Follows a themed event's tasks from the upgrade that completes them, through the queue of
 * rewards, to the medal noted for the event's week and the difficulty that gold unlocks.
 * TakeReward hands out the queued rewards in the order earned, and what is still queued outlives a
 * kill and even the event. Event boxes are counted separately, by event index. The last part sends
 * a random player through ten weeks and compares the game with the player's own book, to show that
 * no medal is lost and nothing is paid twice.
 */
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "core/records/bean_chapter.h"
#include "core/requests/box_requests.h"
#include "core/settings/game_setting.h"
#include "core/summer/bean_summer_pass_mgr.h"
#include "core/tasks/challenge_event_mgr.h"
#include "support/event_play.h"

namespace ladle::core {
namespace {

using test::EventPlay;
using test::January;

Medal MedalOfWeek(int week) {
  const auto& badges = GameEventMgr::EventBadgesList();
  const auto found = std::ranges::find(badges, week, &BeanEventBadges::eventIndex);
  return found == badges.end() ? Medal::None : found->rank;
}

// Plays the fixture's event to its gold medal.
void WinGold(EventPlay& game, int difficulty) {
  // The difficulty has to be chosen before Enter: GoldUnlocksTheNextDifficultyWhoseMultiplesApply
  // chooses 0 afterwards and expects costs and pay to stay as they were.
  GameEventMgr::ChooseDifficulty(difficulty);
  game.Enter();
  game.ReachLevel(1, 2);
  ASSERT_TRUE(GameEventMgr::TakeReward());
}

TEST(EventTasks, OneUpgradeThatCompletesTwoQueuesBothRewards) {
  EventPlay game(January(19), {{"EventTask_0/EventTask",
                                test::TableFile("Group TaskType TargetId TaskValue RewardValue RewardMedal / "
                                                "0 0 0 1 5 2 / 1 0 0 2 8 1")}});
  game.ReachLevel(0, 7);
  EXPECT_FALSE(GameEventMgr::NextReward()) << "nothing counts outside the event's restaurant";
  game.Enter();
  game.ReachLevel(1, 7);
  EXPECT_FALSE(GameEventMgr::NextReward());
  // One step to level 3 passes both goals on machine 0, 1 and 2, so two rewards queue up. The
  // event stays open after the first is taken, because the second is still waiting.
  DataMgr::beanChapter().SetMachineLvUp(0, 3);
  EXPECT_EQ(GameEventMgr::GetEventTaskBean(1)->progress, 2);
  EXPECT_EQ(GameEventMgr::TakeReward().value().amount, 5);
  EXPECT_EQ(GameEventMgr::EventState(), EventPhase::Open);

  game.Kill();
  game.Start();
  std::vector<int> paid;
  const auto window = HandleRequest<EventTaskRewardRequest>(
      [&](const auto&) { paid.push_back(GameEventMgr::TakeReward().value().amount); });
  game.ReachLevel(0, 8);
  game.CheckAt(January(20));
  game.CheckAt(January(21));
  EXPECT_EQ(paid, std::vector{8});
  EXPECT_EQ(GameEventMgr::EventState(), EventPhase::Finished);
  EXPECT_EQ(MedalOfWeek(55), Medal::Silver);
}

TEST(EventTasks, ARewardOutlastsItsEvent) {
  EventPlay game(January(21));
  game.Enter();
  game.ReachLevel(1, 2);
  // Day 26 lies in week 56, which has an event of its own. The waiting reward still carries event
  // 0, gives its medal to week 55 and leaves the new event open.
  game.RestartAt(January(26));
  EXPECT_EQ(GameEventMgr::TakeReward().value().eventId, 0);
  EXPECT_EQ(MedalOfWeek(55), Medal::Gold);
  EXPECT_EQ(MedalOfWeek(56), Medal::None);
  EXPECT_EQ(GameEventMgr::EventState(), EventPhase::Open);
}

TEST(EventBadges, GoldUnlocksTheNextDifficultyWhoseMultiplesApply) {
  // From one difficulty to the next the costs multiply by 2, 3 and 4, giving 1, 2, 6 and 24, while
  // the pay grows by one, so the task worth 5 pays 15 on the third run. Gold on difficulty 3
  // unlocks nothing further, as the fifth run shows.
  const struct {
    int highest;
    float costs;
    int pays;
  } runs[] = {{0, 1, 1}, {1, 2, 2}, {2, 6, 3}, {3, 24, 4}, {3, 24, 4}};
  EventPlay game(January(19));
  for (int day = 19; const auto& run : runs) {
    // The exchange hands out the current day and moves on by 35 to the next run of the same event:
    // 19, 54, 89 and so on.
    game.RestartAt(January(std::exchange(day, day + 35)));
    game.Kill();  // Before anything has saved the game.
    game.Start();
    EXPECT_EQ(GameEventMgr::GetCurrEventDifficultyLvMax(), run.highest);
    EXPECT_EQ(GameEventMgr::IsShowChooseDifficulty(), run.highest > 0);
    WinGold(game, run.highest);
    GameEventMgr::ChooseDifficulty(0);
    EXPECT_EQ(DataMgr::GetSceneCoefficient(), run.costs);
    game.ReachLevel(0, 2);
    EXPECT_EQ(GameEventMgr::TakeReward().value().amount, 5 * run.pays);
  }
  EXPECT_EQ(GameEventMgr::GetEventDifficultyLvMax(1), 0);
}

TEST(EventBadges, SurviveARunWithoutTheServersTimeAndACloudRestore) {
  EventPlay game(January(19));
  WinGold(game, 0);
  game.setup.syncClock = false;
  game.RestartAt(January(20));
  game.Restart();
  DataMgr::ReloadingData();
  game.LoadChapter();
  game.setup.syncClock = true;
  game.Restart();
  EXPECT_EQ(MedalOfWeek(55), Medal::Gold);
  EXPECT_EQ(GameEventMgr::GetEventTaskFinishCount(), 1);
}

TEST(EventBoxes, AreCountedByEventAndOpenOnlyWithAWindow) {
  EventPlay game(January(1));
  // Indexes -1 and 5 are out of range and add nothing, so the five from 0 to 4 make 5 * 2 = 10.
  // OpenBox(1) has no window yet and must not use up a box.
  for (int index = -1; index <= 5; ++index) GameEventMgr::AddBox(index, 2);
  GameEventMgr::OpenBox(1);
  EXPECT_EQ(GameEventMgr::HaveAllEventBoxNum(), 10);

  std::vector<BoxType> opened;
  const auto window =
      HandleRequest<OpenBoxRequest>([&](const OpenBoxRequest& request) { opened.push_back(request.type); });
  for (const int index : {1, 4, 5}) GameEventMgr::OpenBox(index);
  EXPECT_EQ(opened, (std::vector{BoxType::FarmBox, BoxType::SummerBox}));
  EXPECT_EQ(game.prefs.GetInt("HaveEvent1BoxNum"), 1);
  EXPECT_EQ(game.prefs.GetInt("HaveSummerBoxNum"), 1);
}

// A player who comes and goes at random, and keeps their own book of what they earned and were paid.
class Wanderer {
 public:
  explicit Wanderer(std::uint64_t seed) : random_(seed) {
    DataMgr::SetCurrScene(3);  // where the challenge begins
    game_.Restart();
  }

  void SpendHour(base::DateTime now) {
    if (Chance(8)) {
      Chance(50) ? game_.Kill() : game_.Quit();
      // The clock is set between the stop and the start, so the new start already sees the present
      // hour. In about three of ten starts it has to do without the server's time.
      game_.setup.now = now;
      game_.setup.syncClock = Chance(70);
      game_.Start();
    }
    game_.CheckAt(now);
    if (Chance(3)) {  // A cloud save is applied.
      DataMgr::ReloadingData();
      game_.LoadChapter();
    }
    if (Chance(20)) NativeBridge::TestOnSyncTime();
    if (NativeBridge::IsSyncTime() && GameEventMgr::EventState() == EventPhase::Open &&
        !GameEventMgr::InEvent.Get()) {
      GameEventMgr::ChooseDifficulty(GameEventMgr::GetCurrEventDifficultyLvMax());
      game_.Enter();
    }
    if (NativeBridge::IsSyncTime() && SummerEventMgr::IsSummerEventOpen() &&
        !SummerEventMgr::InSummerEvent.Get())
      game_.Enter();
    if (DataMgr::gameMode() == GameMode::Summer) SpendSummerHour();
    if (DataMgr::gameMode() == GameMode::Normal && BeanSummerPassMgr::HasEndReward()) CollectEndRewards();
    if (Chance(10)) Upgrade(random_.Range(0, 2));
    if (Chance(10)) Collect();
    if (Chance(10)) DataMgr::UpdateTaskProgress(TaskType::CompleteOrder, 5);
    if (Chance(10) && GameEventMgr::LittleEventState.Get()) ClaimChallenge();
    // The book is compared with the game's badges at the end of the hour, so a medal lost in a
    // restart or a restore is noticed soon after it happens.
    for (const auto& [week, medal] : medals_)
      ASSERT_EQ(MedalOfWeek(week), medal) << "week " << week << " at " << now.ToString();
  }

  void Settle() {
    while (GameEventMgr::NextReward()) Collect();
    EXPECT_TRUE(owed_.empty());
    // The lower limits make sure that the random run earned and was paid enough for its checks to
    // mean something.
    EXPECT_GE(medals_.size(), 7);
    EXPECT_GE(challenges_.size(), 5);
    EXPECT_GE(passRewards_.size(), 2);
    EXPECT_GE(endRewards_, 1);
  }

 private:
  bool Chance(int percent) { return random_.Range(0, 100) < percent; }

  // In the fixture, machine n completes task n.
  void Upgrade(int machine) {
    // A change in the finish count tells whether this upgrade completed a task. The task is booked
    // under its event's week, so earning it again after the clock went back fails the insert.
    const int before = GameEventMgr::GetEventTaskFinishCount();
    game_.ReachLevel(machine, 2);
    if (GameEventMgr::GetEventTaskFinishCount() == before) return;
    const std::pair task(GameEventMgr::EventLastIndex.Get(), machine);
    EXPECT_TRUE(earned_.insert(task).second) << "earned twice in week " << task.first;
    owed_.push_back(task);
  }

  void Collect() {
    const auto reward = GameEventMgr::TakeReward();
    ASSERT_EQ(reward.has_value(), !owed_.empty());
    if (!reward) return;
    // The pair is copied because the erase would leave a reference dangling. Rewards must come in
    // the order earned, and the medal goes to the week of earning, not of payment.
    const auto [week, task] = owed_.front();
    owed_.erase(owed_.begin());
    EXPECT_EQ(reward->task->Group, task);
    medals_[week] = std::max(medals_[week], Medal{reward->task->RewardMedal});
  }

  void ClaimChallenge() {
    for (BeanTask& task : ChallengeEventMgr::challengeTaskBeans()) {
      if (task.status != TaskStatus::Completed) continue;
      task.status = TaskStatus::Claimed;
      const std::pair claim(GameSetting::GetCurrWeekOfNum(), task.id);
      EXPECT_TRUE(challenges_.insert(claim).second) << "challenge claimed twice in week " << claim.first;
    }
    ChallengeEventMgr::SaveTaskBean();
  }

  void SpendSummerHour() {
    if (Chance(10)) BeanSummerPassMgr::AddSummerPassExp(5);
    if (Chance(3)) BeanSummerPassMgr::SetPassBuy(OrkGemType::summer_gold_pass);
    if (!Chance(1)) return;
    for (SummerPassAttr& level : BeanSummerPassMgr::GetPassStates()) {
      for (auto [track, state] : {std::pair{SummerPassTrack::Free, &SummerPassAttr::freeState},
                                  {SummerPassTrack::Gold, &SummerPassAttr::goldState}}) {
        // About half of the claimable rewards are passed over, so that some can remain for the end
        // of the event.
        if (!BeanSummerPassMgr::beanSummerPass().IsClaimable(level, track) || Chance(50)) continue;
        level.*state = 1;
        PayPassReward(SummerEventMgr::SummerEventLastIndex.Get(), level.lv, track);
      }
    }
    BeanSummerPassMgr::SaveData();
  }

  // As the window that offers them after the event.
  void CollectEndRewards() {
    const SummerEndPassReward& record = BeanSummerPassMgr::beanSummerPass().endPassRewards();
    for (std::size_t entry = 0; entry < record.lv.size(); ++entry)
      PayPassReward(record.summerEventLastIndex, record.lv[entry], record.passType[entry]);
    ++endRewards_;
    BeanSummerPassMgr::ClearEndReward();
  }

  // Claims during the event and rewards offered after it share this book. The key holds the
  // event's week, so a reward claimed in the summer and offered again weeks later is found.
  void PayPassReward(int event, int level, SummerPassTrack track) {
    EXPECT_TRUE(passRewards_.emplace(event, level, track).second)
        << "level " << level << " of the summer of week " << event << " paid twice";
  }

  base::Random random_;
  EventPlay game_{January(1, 0)};
  std::set<std::pair<int, int>> earned_;
  std::vector<std::pair<int, int>> owed_;
  std::map<int, Medal> medals_;
  std::set<std::pair<int, int>> challenges_;
  std::set<std::tuple<int, int, SummerPassTrack>> passRewards_;
  int endRewards_ = 0;
};

TEST(ThemedEvents, TenWeeksOfRestartsAndAClockThatGoesBackLoseNoMedalAndPayNothingTwice) {
  // Back into the last event, back within an event, back from one event into the one before, and back from
  // the summer event into its preview.
  for (const auto& [from, to] : {std::pair{23, 20}, {28, 26}, {34, 27}, {13, 7}}) {
    SCOPED_TRACE(fmt::format("back from day {} to {}", from, to));
    Wanderer player(from);
    bool jumped = false;
    for (base::DateTime now = January(1, 0); now < January(71, 0) && !HasFailure(); now = now.AddHours(1)) {
      // The jump is made once; without the flag the clock would reach the same day again and go
      // back forever.
      if (now == January(from) && !std::exchange(jumped, true)) now = January(to);
      player.SpendHour(now);
    }
    player.Settle();
  }
}

}  // namespace
}  // namespace ladle::core
