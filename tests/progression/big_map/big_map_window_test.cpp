/*
 * Opens the map of restaurants with the player at chosen points of the game and checks what its
 * cards show and allow. A test sets the records first, then makes and opens the window, since the
 * cards are to reflect the state at opening. Beyond the cards it covers moves that are running,
 * the summer event, unclaimed pass rewards and the question whether to buy the pass.
 */
#include <tuple>

#include "core/calendar/game_event_mgr.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_pass.h"
#include "core/requests/progression_requests.h"
#include "core/summer/summer_event_mgr.h"
#include "engine/draw/image.h"
#include "engine/ui/slider.h"
#include "progression/big_map/big_map_new_window.h"
#include "progression/big_map/moves.h"
#include "progression/road/road_test.h"

namespace ladle::progression {
namespace {

using core::DataMgr;

class BigMapWindowTest : public test::RoadTest {
 protected:
  void OpenMap() {
    MakeWindow("BigMapNewWindow");
    core::Open(core::BigMapRequest{});
    Settle();
  }
  // Tells only whether the button can be pressed; whether it is visible is a separate check with
  // Shows.
  bool CanMove(const std::string& card) const {
    return window->Find<engine::Button>(card + "/btRenovate").IsInteractable();
  }
};

TEST_F(BigMapWindowTest, CardsShowWhereThePlayerStandsAndAllCarryTheCurrentProgress) {
  // Restaurant 4 becomes the current one, so card 3 is behind the player and card 5 is still
  // locked.
  DataMgr::LoadEntity(0, 4);
  DataMgr::beanChapter().SetMachineLvUpToMax(0);
  OpenMap();

  EXPECT_TRUE(Shows("item3/viewGet") && Shows("item4/viewUnlock") && Shows("item5/viewLock"));
  EXPECT_FALSE(Shows("item3/btRenovate") || Shows("item5/btRenovate") || Shows("itemEndless"));
  // A finished restaurant's card no longer speaks of dishes ahead.
  EXPECT_TRUE(Shows("item1/viewBox") && !Shows("item0/viewNextInfo"));
  EXPECT_TRUE(Shows("item5/btLocked") && !Shows("item4/btLocked"));
  EXPECT_FALSE(CanMove("item4"));
  // The map opens scrolled to the current card, within one unit of the middle.
  EXPECT_NEAR(shell::Utils::ScreenCenterOf(window->Find("item4")).x, 0, 1);
  // A finished, the current and a locked card are sampled, and all three carry the same progress.
  for (const std::string card : {"item0", "item4", "item6"})
    EXPECT_EQ(window->Find<engine::Slider>(card + "/iProgress").Value(),
              DataMgr::beanChapter().GetCurrMapProgress());
}

// The cards may be made ahead of the first opening, while the window is hidden, and it opens as it would.
TEST_F(BigMapWindowTest, CardsMadeAheadOpenAsIfMadeAsItOpened) {
  DataMgr::LoadEntity(0, 4);
  const auto opened = [this](bool ahead) {
    MakeWindow("BigMapNewWindow");
    Settle();
    EXPECT_FALSE(window->IsActive());
    if (ahead) static_cast<engine::Component*>(window->Get<BigMapNewWindow>())->MakeAhead();
    // Counted before the opening, to tell cards made ahead from those that the opening makes.
    const int made = window->Find("content").ChildCount();
    // Both runs wait this long while hidden. A glow that began when the cards were made would then
    // differ from one that began at the opening.
    game.Run(1.3);
    core::Open(core::BigMapRequest{});
    Settle();
    std::tuple seen{made, window->Find("content").ChildCount(), Shows("item4/viewUnlock"),
                    window->Find<engine::Image>("item4/highlight").Alpha()};
    // The second run must start from a new window, not from cards that the first one left.
    window->Destroy();
    Settle();
    return seen;
  };
  const auto [plainMade, plainCards, plainUnlock, plainGlow] = opened(false);
  const auto [aheadMade, aheadCards, aheadUnlock, aheadGlow] = opened(true);
  EXPECT_GT(aheadMade, plainMade);
  // Equal totals after opening show that cards made ahead are used again and not added to.
  EXPECT_EQ(aheadCards, plainCards) << "made once";
  EXPECT_TRUE(plainUnlock && aheadUnlock);
  // The glow must be caught part way, or equal values in the two runs would prove little about its
  // timing.
  EXPECT_LT(plainGlow, 1);
  EXPECT_FLOAT_EQ(aheadGlow, plainGlow) << "the current card glows from its opening on";
}

TEST_F(BigMapWindowTest, TheArrowPointsAtAMoveThatIsDueAndStaysWhileItRuns) {
  OpenMap();
  EXPECT_TRUE(Shows("item0/tNeedInfo"));
  EXPECT_FALSE(Shows("item0/guideArrow"));
  window->Destroy();

  DataMgr::beanChapter().DebugSetAllMachineToMax();
  OpenMap();
  EXPECT_FALSE(Shows("item0/tNeedInfo"));
  EXPECT_TRUE(Shows("item0/guideArrow") && CanMove("item0"));
  ASSERT_TRUE(BeginRenovation());
  // The window is closed and opened again while the move runs, so the arrow has to come from the
  // move's state and not from the earlier opening.
  shell::Close<core::BigMapRequest>();
  Settle();
  core::Open(core::BigMapRequest{});
  Settle();
  EXPECT_FALSE(CanMove("item0") || Shows("item0/tNeedInfo"));
  EXPECT_TRUE(Shows("item0/guideArrow"));
}

TEST_F(BigMapWindowTest, TheSummerEventsLastRestaurantLeadsNowhere) {
  test::TestGame::SetClock(base::DateTime(2024, 1, 9, 12));
  core::NativeBridge::TestOnSyncTime();
  core::SummerEventMgr::InSummerEvent.Set(true);
  core::GameEventMgr::EventCity.Set(-7);
  core::GameEventMgr::EventScene.Set(1);
  // Loaded after the event's flags are set, so that the load finds the event on; the assertion
  // below confirms the mode before any card is checked.
  DataMgr::LoadEntity(0, 0);
  ASSERT_EQ(DataMgr::gameMode(), core::GameMode::Summer);
  DataMgr::beanChapter().DebugSetAllMachineToMax();
  OpenMap();

  // Card 1 can still be moved on from. Card 2 is the last, so it is shown locked but offers no
  // renovation, not even a locked button.
  EXPECT_TRUE(Shows("item1/btRenovate") && CanMove("item1"));
  EXPECT_TRUE(Shows("item2/viewLock") && Shows("item2/iProgressBack"));
  EXPECT_FALSE(Shows("item2/btLockRenovate"));
}

TEST_F(BigMapWindowTest, UnclaimedPassRewardsOpenThePassInPlaceOfTheFlight) {
  DataMgr::LoadEntity(0, 6);
  DataMgr::beanChapter().DebugSetAllMachineToMax();
  DataMgr::beanPass().GetCurrBuyState()->passLv = 1;
  int passOpenings = 0;
  // Stands in for the pass window and counts the requests to open it; the handle is kept for the
  // length of the test.
  const auto pass = core::HandleRequest<core::PassRequest>([&](const auto&) { ++passOpenings; });
  OpenMap();

  Press("item6/btRenovate");
  EXPECT_EQ(passOpenings, 1);
  // The flight did not begin and paid no box, and the move can still be made after the pass has
  // been seen.
  EXPECT_EQ(DataMgr::AllBoxNum(), 0);
  EXPECT_TRUE(CanMove("item6"));
}

TEST_F(BigMapWindowTest, ThePassQuestionRunsItsCallBackOnlyOnAYes) {
  OpenMap();
  int agreed = 0;
  // Both answers share one counter, so a total of 1 means that the refusal ran nothing, even late.
  for (const char* answer : {"btCancel", "btYes"}) {
    BigMapNewWindow::Instance()->ShowPassBuy([&] { ++agreed; });
    Settle();
    Press(answer);
  }
  EXPECT_EQ(agreed, 1);
}

}  // namespace
}  // namespace ladle::progression
