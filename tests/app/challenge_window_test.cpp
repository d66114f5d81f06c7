// The challenge window and the weekly event's, played over the real game.
#include <set>

#include <gtest/gtest.h>

#include "core/data/data_mgr.h"
#include "core/records/bean_equip.h"
#include "core/tasks/challenge_event_mgr.h"
#include "engine/draw/label.h"
#include "engine/scene/stage.h"
#include "events/challenge/item_challenge_task_ctr.h"
#include "played_game.h"

namespace ladle {
namespace {

using core::BoxType;
using core::ChallengeEventMgr;

// The id of the task that six box openings complete. Rows move as tasks are claimed, so the test
// recognises this one by id and not by its place.
constexpr int kOpenBoxesTask = 9;

// Looks the list up again on each call, because the window is closed and reopened within a test.
// The window has to be showing when this is called.
engine::Node& Rows() { return engine::StageRoot().Find("ChallengeEventWindow/svEventTasks/content"); }

// Takes a row's place in the list, counted from the top, and gives the id of the task shown there.
int RowTask(int index) { return Rows().Child(index).Get<events::ItemChallengeTaskCtr>()->TaskId(); }

TEST(ChallengeWindow, AClaimedRowSinksAndTheWindowClosesWithTheChallenge) {
  // Noon on Wednesday is 36 hours, or 129600 seconds, before Friday's midnight; the last step
  // moves the clock by just that much to end the challenge.
  test::PlayedGame game(false, base::DateTime(2027, 1, 6, 12));  // a Wednesday
  game.Play("set int CurrCity 1\nenter");
  // The progress is recorded before the window first opens, so the list is expected to have the
  // claimable row on top from the start.
  ChallengeEventMgr::UpdateChallengeTask(core::TaskType::OpenBox, 6, false, true);
  game.Play("tap btChallengeEvent\nuntil visible ChallengeEventWindow\nwait 0.5\nexpect no-overflow");
  ASSERT_EQ(RowTask(0), kOpenBoxesTask) << "a row that can be claimed tops the list";

  // The full path is taken from the row itself, since a bare btGetReward could match the button of
  // another row.
  const std::string claim = Rows().Child(0).Find("btGetReward").Path();
  game.Play("tap " + claim + "\nwait 1");
  // Of its two boxes, one is kept and the other opened.
  constexpr int kept = 1;
  EXPECT_EQ(core::DataMgr::BoxNum(BoxType::SmallBox), kept);
  game.Play("expect visible OpenBoxWindow");
  game.Play("enter\ntap btChallengeEvent\nuntil visible ChallengeEventWindow\nwait 0.5");
  // The window was reopened, so this reads the order of a fresh list: the claimed task is now in
  // the last row.
  EXPECT_EQ(RowTask(Rows().ChildCount() - 1), kOpenBoxesTask);
  EXPECT_EQ(ChallengeEventMgr::GetChallengeTaskBean(kOpenBoxesTask)->status, core::TaskStatus::Claimed);
  EXPECT_FALSE(Rows().Child(Rows().ChildCount() - 1).Find("btGetReward").IsActive())
      << "nothing more to claim";
  // Checked again after the reopening, which must neither grant the reward a second time nor open
  // the box that was kept.
  EXPECT_EQ(core::DataMgr::BoxNum(BoxType::SmallBox), kept);

  // Friday, midnight.
  game.Play("clock +129600\nwait 1\nuntil gone ChallengeEventWindow 2");
}

// A new draw while the floor runs: the rows follow the new tasks, by their ids.
TEST(ChallengeWindow, ANewDrawBringsNewRows) {
  test::PlayedGame game(false, base::DateTime(2027, 1, 6, 12));
  game.Play("set int CurrCity 1\nenter\ntap btChallengeEvent\nuntil visible ChallengeEventWindow\nwait 0.5");
  game.Play("tap ChallengeEventWindow/btClose\nuntil gone ChallengeEventWindow 2");
  for (int draw = 0; draw < 5; ++draw) {
    // The draw happens while the window is closed and the floor is not entered again, so the new
    // tasks can reach the rows only through the next opening.
    ChallengeEventMgr::InitChallengeTaskBean();
    game.Play("tap btChallengeEvent\nuntil visible ChallengeEventWindow\nwait 0.5");
    // Multisets compare the ids whatever the order of the rows, yet still notice a task that is
    // missing or shown twice.
    std::multiset<int> shown;
    std::multiset<int> drawn;
    for (int index = 0; index < Rows().ChildCount(); ++index) shown.insert(RowTask(index));
    for (const core::BeanTask& task : ChallengeEventMgr::challengeTaskBeans()) drawn.insert(task.id);
    EXPECT_EQ(shown, drawn);
    game.Play("tap ChallengeEventWindow/btClose\nuntil gone ChallengeEventWindow 2");
  }
}

TEST(GameEventWindow, ThePreviewClosesAsTheEventOpens) {
  // One minute before Friday, when the event opens. The window first shows its preview, and the
  // wait of up to 60 at the end covers the passing of midnight.
  test::PlayedGame game(false, base::DateTime(2027, 1, 7, 23, 59));  // a Thursday
  game.Play("set int CurrCity 1\nenter\ntap btEnterEvent\nuntil visible GameEventWindow\nwait 0.5");
  game.Play("expect visible GameEventWindow/viewEventPreview\nexpect no-overflow");
  game.Play("until gone GameEventWindow 60");
}

// The thirteen rewards of the first event, through their windows: the boxes are kept, the items added.
TEST(GameEventWindow, ItsTasksKeepTheirBoxesAndBringThreeItems) {
  test::PlayedGame game(false, base::DateTime(2027, 1, 9, 10));  // a Saturday
  game.Play("set int CurrCity 1\nenter\ntap btEnterEvent\nuntil visible GameEventWindow/btEnter\nwait 0.5");
  game.Play("tap btEnter\nuntil visible GameEvent0\nenter");
  // The counts are taken inside the event and before its tasks are filled, so the checks below
  // measure just what the rewards add.
  const std::size_t items = core::DataMgr::beanEquip().GetAllEquipBeans().size();
  const int small = core::DataMgr::BoxNum(BoxType::SmallBox);
  const int big = core::DataMgr::BoxNum(BoxType::BigBox);
  game.Play("fill\nwait 2\nexpect gone OpenBoxWindow");
  EXPECT_EQ(core::DataMgr::beanEquip().GetAllEquipBeans().size(), items + 3);
  EXPECT_EQ(core::DataMgr::BoxNum(BoxType::SmallBox), small + 1);
  EXPECT_EQ(core::DataMgr::BoxNum(BoxType::BigBox), big + 1);
  // The other boxes are compared with their earlier counts, but this one as an absolute number:
  // the player holds none before the event.
  EXPECT_EQ(core::DataMgr::BoxNum(BoxType::DoomsdayBox), 1);
}

// A game left open at home from one event to the next lists the new event's tasks.
TEST(GameEventWindow, TheNextEventBringsItsOwnTasks) {
  test::PlayedGame game(false, base::DateTime(2027, 1, 10, 12));  // a Sunday
  // Opens the event window, reads the text of its first task and closes it again, so that it can
  // be called once for each event from the floor.
  const auto firstTask = [&game] {
    game.Play("tap btEnterEvent\nuntil visible GameEventWindow\nwait 0.5");
    const std::string text = engine::StageRoot()
                                 .Find("GameEventWindow/svEventTasks/content")
                                 .Child(0)
                                 .Find<engine::Label>("tInfo")
                                 .PlainText();
    game.Play("tap GameEventWindow/btClose\nuntil gone GameEventWindow 2");
    return text;
  };
  game.Play("set int CurrCity 1\nenter");
  const std::string rustland = firstTask();
  game.Play("clock +424800\nwait 1\nenter");  // Friday, 12:00
  EXPECT_NE(firstTask(), rustland);
}

}  // namespace
}  // namespace ladle
