// The adventure's countdown on the HUD.
#include "core/calendar/adventure_mgr.h"
#include "core/requests/event_requests.h"
#include "hud/main/hud_test.h"

namespace ladle::test {
namespace {

using base::TimeSpan;

class AdventureBarTest : public HudTest {
 protected:
  AdventureBarTest() {
    // Set before Arrive, so that the HUD is already in the adventure when it is built.
    core::AdventureMgr::inAdventureEvent() = true;
    Arrive(30);
  }

  std::vector<bool> results;
  // Kept as a member, so that the end is still heard whenever it comes in a test; each end adds
  // one entry, true for a win.
  base::Subscription endWindow =
      core::HandleRequest<core::AdventureEndRequest>([this](const auto& end) { results.push_back(end.won); });
};

TEST_F(AdventureBarTest, TheClockStartsWithTheFirstMachineAndGoesByGameTime) {
  EXPECT_FALSE(Shows("iAdventureTimerBack"));
  RaiseMachine(0, 1);
  EXPECT_TRUE(Shows("iAdventureTimerBack"));

  core::AdventureMgr::SetSpAdventureChallengeTime(TimeSpan::FromSeconds(2));
  // Three seconds at scale 0 outlast the limit of two, yet nothing ends.
  engine::Time().SetScale(0);
  game.Run(3);
  EXPECT_THAT(results, IsEmpty());
  engine::Time().SetScale(1);
  game.Run(3);
  EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(AdventureBarTest, AWinStopsTheClock) {
  RaiseMachine(0, 1);
  core::AdventureMgr::SetSpAdventureChallengeTime(TimeSpan::FromSeconds(1));
  Chapter().DebugSetAllMachineToMax();
  Announce(ChangeNotifys::MachineMax);
  // Runs past the one-second limit; the single true shows that no loss follows the win.
  game.Run(3);
  EXPECT_THAT(results, ElementsAre(true));
}

}  // namespace
}  // namespace ladle::test
