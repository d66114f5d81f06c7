// The summer isle is won when the last machine of its last restaurant reaches its top.
#include "core/requests/event_requests.h"
#include "hud/main/hud_test.h"

namespace ladle::test {
namespace {

class SummerFinishTest : public HudTest {
 protected:
  // In summer mode the event's city and scene decide what is loaded, so the second `GoTo(4)` ends
  // at (-7, summerScene) and not at (0, 3). Both must be set before that call.
  void ArriveAtScene(int summerScene) {
    GoToSummerEvent();
    Answer<core::SummerEventFinishRequest>("finish");
    core::GameEventMgr::EventCity.Set(core::SummerEventMgr::kCityId);
    core::GameEventMgr::EventScene.Set(summerScene);
    GoTo(4);
    ASSERT_EQ(std::pair(DataMgr::CityId(), DataMgr::SceneId()), std::pair(-7, summerScene));
    LoadScene();
  }
};

// Nothing at 1.4 seconds and one window by 1.6 pins the delay between the two.
TEST_F(SummerFinishTest, TheLastRestaurantsTopMachineBringsTheFinishWindowAMomentLater) {
  ArriveAtScene(2);
  Chapter().DebugSetAllMachineToMax();
  Announce(ChangeNotifys::MachineMax);
  game.Run(1.4);
  EXPECT_THAT(TakeOpened(), IsEmpty());
  game.Run(0.2);
  EXPECT_THAT(TakeOpened(), ElementsAre("finish"));
}

TEST_F(SummerFinishTest, AnEarlierRestaurantOrAMachineShortOfTheTopFinishesNothing) {
  ArriveAtScene(1);
  Chapter().DebugSetAllMachineToMax();
  Announce(ChangeNotifys::MachineMax);
  ArriveAtScene(2);
  // One machine at level 2 leaves the restaurant unfinished, so the notice alone must not win the
  // isle. The 3 seconds run well past the delay of the test above.
  RaiseMachine(0, 2);
  Announce(ChangeNotifys::MachineMax);
  game.Run(3);
  EXPECT_THAT(TakeOpened(), IsEmpty());
}

}  // namespace
}  // namespace ladle::test
