/*
 * Drives two small windows through real taps: the first avatar choice and the tip that tells where
 * a locked equipment slot opens.
 */
#include "core/records/bean_player.h"
#include "core/requests/progression_requests.h"
#include "core/requests/requests.h"
#include "core/tables/data_city.h"
#include "progression/road/road_test.h"

namespace ladle::progression {
namespace {

using core::DataMgr;
using NoticesTest = test::RoadTest;

TEST_F(NoticesTest, TheAvatarLastChosenIsStoredWithTheConfirmation) {
  MakeWindow("InitChooseSexWindow");
  core::Open(core::InitChooseSexRequest{});
  Settle();
  Press("iGirl");
  Press("iBoy");
  EXPECT_TRUE(Shows("goChooseBoy") && !Shows("goChooseGirl"));
  // Choosing only moves the highlight. The flag stays 0 until btOkay, after which it and the sex
  // survive a kill.
  EXPECT_EQ(core::BeanPlayer::InitChooseSex.Get(), 0);

  Press("btOkay");
  game.Kill();
  game.Start();
  EXPECT_EQ(core::BeanPlayer::InitChooseSex.Get(), 1);
  EXPECT_EQ(DataMgr::beanPlayer().PlayerSex(), 0);
}

TEST_F(NoticesTest, ALockedSlotNamesItsOwnCityCountedFromOne) {
  MakeWindow("EquipLockTipWindow");
  core::Open(core::EquipLockTipRequest{core::LockedSlot::Ring});
  Settle();
  EXPECT_TRUE(Shows("panelLockRing"));
  EXPECT_FALSE(Shows("panelLockPet1") || Shows("panelLockPet2") || Shows("panelLockHand2") ||
               Shows("panelLockNecklace"));
  // City indexes start at 0, so the ring's city index 4 is shown to the player as city 5.
  EXPECT_EQ(TextOf("tInfoRing"), "Rings unlock in " + DataMgr::dataCity().GetCityName(4) + ", city 5.");
}

}  // namespace
}  // namespace ladle::progression
