// Those who are on the floor only for a time: pets, the helper, the special workers and the two visitors.
#include <set>

#include "core/records/bean_player.h"
#include "core/requests/floor_requests.h"
#include "core/requests/requests.h"
#include "core/settings/game_setting.h"
#include "core/staff/helper_mgr.h"
#include "core/staff/special_workers.h"
#include "floor/guests/guest_ctr.h"
#include "floor/seats/seat_ctr.h"
#include "floor/seats/seat_mgr.h"
#include "floor/seats/tip_ctr.h"
#include "floor/staff/pet_ctr.h"
#include "floor/staff/player_ctr.h"
#include "floor/visitors/lnvestor_ctr.h"
#include "floor/visitors/robot_ctr.h"
#include "sample_restaurant.h"

namespace ladle::floor {
namespace {

using core::EquipSlot;

// A restaurant with one kind of desk open, one machine and no gold, so that an amount read in a
// test comes from that test alone.
class Company : public test::SampleRestaurant {
 protected:
  Company() {
    OpenDesks(test::kTable);
    BuyMachines(1);
    SetGold(0);
  }

  // Stands for the window that answers such a request.
  template <class Request>
  void Answer(std::function<void(const Request&)> handler = [](const Request&) {}) {
    // The subscriptions are held by the fixture, so a handler goes on answering until the test
    // ends.
    windows_.push_back(core::HandleRequest<Request>(std::move(handler)));
  }

  static TipCtr& Pile() { return *SeatMgr::Instance()->GetSeat(test::kTable)->tipCtr(); }

 private:
  std::vector<base::Subscription> windows_;
};

TEST_F(Company, APetTakesTheShortCutOverTheCounterToATipAndComesBack) {
  Load();
  // Disabled and with his routines stopped, the player neither collects the tip himself nor walks
  // away from the place to which the pet should return.
  Map().Staff().myPlayer().SetEnabled(false);
  Map().Staff().myPlayer().StopAllRoutines();
  Map().Staff().myPlayer().SetPosition({-4, 3.5f});
  WearPet(EquipSlot::First, test::kTipPet);
  const PetCtr& pet = *Map().Pets().Slots()[0];
  Pile().AddTip(Long3(7));

  // The pet sets out 5 seconds after the tip is left.
  EXPECT_NEAR(RunUntil([&] { return pet.petState() == PetState::GoTakeTip; }), 5, 0.05);
  // The limit of 2.5 seconds is what demands the short cut; arriving by a longer way would miss
  // it.
  EXPECT_LT(RunUntil([] { return Gold() == "7"; }), 2.5);
  RunUntil([&] { return pet.petState() == PetState::Idle; });
  EXPECT_LT(Distance(pet.Position(), {-4, 3.5f}), 1);
}

TEST_F(Company, APetDeliversAtItsOwnRateAndNoTipDivertsIt) {
  Open();
  WearPet(EquipSlot::Second, test::kServingPet);
  const PetCtr& pet = *Map().Pets().Slots()[1];
  RunUntil([&] { return static_cast<bool>(pet.GetFoodItem()); });
  // The tip is added while the pet already carries a dish. The first change of gold must be the 20
  // for that dish, and only then may the tip bring it to 120.
  Pile().AddTip(Long3(100));
  RunUntil([] { return Gold() != "0"; });
  EXPECT_EQ(Gold(), "20");  // one and a half times 13, for the pet raises all prices a little
  RunUntil([] { return Gold() == "120"; }, 3);
}

TEST_F(Company, APetThatGainsALevelRaisesProfitsAtOnce) {
  WearPet(EquipSlot::First, test::kTipPet);
  Load();
  // This points at the worn pet itself, not at a copy, so raising its level below changes the
  // stored item.
  const core::EquipItem pet = DataMgr::beanEquip().GetEquipPet1();
  const int before = MapMgr::ActivePetBonus().petProfit;
  ++pet->lv;
  // No notification is raised, so the bonus must be worked out from the current level each time it
  // is asked for.
  EXPECT_GT(MapMgr::ActivePetBonus().petProfit, before);
  EXPECT_EQ(MapMgr::ActivePetBonus().petProfit, core::BeanEquip::GetPetProfit(pet.get(), 0));
}

TEST_F(Company, EmptyingEitherSlotDeliversTheDishInTransit) {
  Open();
  for (const int slot : {0, 1}) {
    const EquipSlot worn = slot == 0 ? EquipSlot::First : EquipSlot::Second;
    WearPet(worn, test::kServingPet);
    const PetCtr& pet = *Map().Pets().Slots()[slot];
    RunUntil([&] { return static_cast<bool>(pet.GetFoodItem()); });
    // Set to 0 while the dish is still being carried, so the 20 can only come from emptying the
    // slot.
    SetGold(0);
    WearPet(worn, std::nullopt);
    EXPECT_EQ(Gold(), "20");
    EXPECT_FALSE(pet.GetNode().IsActive());
  }
}

TEST_F(Company, WithAnInstantOrderPetEveryKindOfGuestIsServedWithoutAnOrderBeingTaken) {
  // Together with the tables opened by the fixture, these desks bring three kinds of guests.
  OpenDesks(test::kLane);
  OpenDesks(test::kBalloon);
  WearPet(EquipSlot::First, test::kOrderPet);
  Open();
  std::set<CharacterType> served;
  RunUntil(
      [&] {
        // Checked at every step of the run, so even a brief walk to take an order fails the test.
        EXPECT_NE(Map().Staff().myPlayer().state(), WaiterState::GoOrder);
        for (const GuestBase* guest : All<GuestBase>()) {
          // A guest counts once it is leaving, and the set keeps one entry for each kind however
          // many come.
          if (guest->state() == GuestState::Leave) served.insert(guest->GetCharacterType());
        }
        return served.size() == 3;
      },
      900);
}

TEST_F(Company, TheHelperFinishesTheJobInHandAndThenWaitsToBeHiredAgain) {
  // Answers the request for the helper at once, as if the player had agreed to hire it again.
  Answer<core::HelperRequest>([](const auto&) { DataMgr::helperMgr().ChooseHelperAdsAgain(); });
  OpenDesks(test::kTable, 4);
  Open();
  const PlayerCtr& helper = Map().Staff().playerHelper();
  // Moves the clock past the end of the shift while the helper is on its way to cook. It must
  // still pick up the dish and hand it over; the last 10 seconds give it time to walk to its
  // waiting place.
  const auto outlastTheShift = [&] {
    RunUntil([&] { return helper.state() == WaiterState::GoCook; });
    SetClock(core::NativeBridge::Now().AddSeconds(core::Settings().helperActivateTime));
    RunUntil([&] { return static_cast<bool>(helper.GetFoodItem()); });
    RunUntil([&] { return !helper.GetFoodItem(); });
    EXPECT_FALSE(core::HelperMgr::IsWorking());
    Run(10);
  };

  EXPECT_FALSE(IsShown("playerHelper"));
  DataMgr::helperMgr().ChooseHelper(DataMgr::helperMgr().helpers().front());
  outlastTheShift();
  // After the first shift the helper waits here to be hired again; after the second it is gone.
  EXPECT_TRUE(helper.IsAt({-1, 3.5f}));
  Tap("playerHelper/btHire");
  outlastTheShift();
  EXPECT_FALSE(IsShown("playerHelper"));
}

TEST_F(Company, SpecialWorkersWorkWhenInvitedAndGoWhenTheDaysInvitationsAreUsedUp) {
  Answer<core::SpecialWorkerRequest>([](const auto&) { core::SpecialWorkers::ActivateWorker(true); });
  Open();
  EXPECT_TRUE(IsShown("playerSpecialWorker")) << "waiting to be invited";
  Run(10);
  const PlayerCtr& worker = Map().Find<PlayerCtr>("playerSpecialWorker");
  EXPECT_TRUE(worker.IsAt({2, 3.5f}));

  Tap("playerSpecialWorker/btHire");
  // Level 1 adds the second worker but not yet the third, as the checks after the notification
  // show.
  DataMgr::beanPlayer().SetSpecialWorkerLv(1);
  Raise(ChangeNotifys::UpgradeWorker);
  EXPECT_TRUE(IsShown("playerSpecialWorker2/goProgressBack"));
  EXPECT_FALSE(IsShown("playerSpecialWorker3"));
  // More desks bring more work, so the invited worker soon has something to do.
  OpenDesks(test::kTable, 2);
  RunUntil([&] { return worker.state() != WaiterState::WaitOrder; });

  // The day's invitations are used up before the clock reaches the end of the work time, so both
  // workers leave instead of waiting for another invitation.
  core::SpecialWorkers::CurrDayInviteNpcCount.Set(core::Settings().inviteNpcCountMax);
  SetClock(core::SpecialWorkers::dtWorkEndTime());
  RunUntil([] { return !IsShown("playerSpecialWorker") && !IsShown("playerSpecialWorker2"); }, 40);
}

TEST_F(Company, ASpecialWorkersTimeBarGivesWayToALevelPill) {
  Open();
  Answer<core::SpecialWorkerRequest>([](const auto&) { core::SpecialWorkers::ActivateWorker(true); });
  Run(10);
  Tap("playerSpecialWorker/btHire");
  Run(1);
  PlayerCtr& worker = Map().Find<PlayerCtr>("playerSpecialWorker");
  const Node& bar = worker.GetNode().Find("goProgressBack");
  EXPECT_TRUE(bar.IsActiveInHierarchy());
  const Vec2 pill = Map().GetMachine(0)->PillPos().value();
  // The bar moves along with the worker, so shifting the worker by the distance from bar to pill
  // puts the bar exactly on the pill.
  worker.SetPosition(worker.Position() + pill - bar.Position());
  Runtime().Frame();
  EXPECT_FALSE(bar.IsActiveInHierarchy());
}

TEST_F(Company, TheInvestorAndThenTheRobotComeAndGoOnTheirClocks) {
  std::string gift;
  // Keeps the offered amount as displayed text, to be compared with 62.5 in the same format.
  Answer<core::InvestorRequest>([&](const auto& request) { gift = request.gold.ToDisplayString(); });
  Answer<core::SpeedUpRequest>();
  Chapter().SetWaiterNum(4);
  Chapter().SetChefNum(2);
  Load();
  LnvestorCtr& investor = *Map().lnvestorCtr();
  const RobotCtr& robot = *Map().robotCtr();
  engine::Time().SetScale(6);

  // The waits add up: the investor comes at 50 and goes at 70, the robot comes at 79 and goes at
  // 94.
  EXPECT_NEAR(RunUntil([&] { return investor.isShow(); }), 50, 0.2);
  investor.Click();
  EXPECT_EQ(gift, Long3("62.5").ToDisplayString());
  EXPECT_NEAR(RunUntil([&] { return !investor.isShow(); }), 20, 0.2);
  EXPECT_NEAR(RunUntil([&] { return robot.isShow(); }), 9, 0.2);
  EXPECT_FALSE(IsShown("Investor"));
  EXPECT_NEAR(RunUntil([&] { return !robot.isShow(); }), 15, 0.2);
  // The robot counts as gone when it starts to leave; its body disappears up to 3 seconds later.
  RunUntil([] { return !IsShown("Robot/body"); }, 3);
  RunUntil([&] { return robot.isShow(); }, 330);
  // When the robot returns, the investor is not on the floor.
  EXPECT_FALSE(investor.isShow());
}

TEST_F(Company, TheRobotsFirstVisitDoesNotWaitForTheInvestorToLeave) {
  Answer<core::InvestorRequest>();
  Answer<core::SpeedUpRequest>();
  Chapter().SetWaiterNum(4);
  Chapter().SetChefNum(2);
  const int speedUps = DataMgr::beanPlayer().TodaySpeedUpWatchCount();
  // With the count at 0 the robot has nothing to offer and stays away through the investor's first
  // visit.
  DataMgr::beanPlayer().SetTodaySpeedUpWatchCount(0);
  Load();
  const LnvestorCtr& investor = *Map().lnvestorCtr();
  const RobotCtr& robot = *Map().robotCtr();
  engine::Time().SetScale(6);

  RunUntil([&] { return investor.isShow(); }, 60);
  RunUntil([&] { return !investor.isShow(); }, 30);
  RunUntil([&] { return investor.isShow(); }, 60);
  EXPECT_FALSE(robot.isShow()) << "no speed-up was left to offer";
  // Given back during the investor's second visit, the count brings the robot within about a
  // second, while the investor is still there.
  DataMgr::beanPlayer().SetTodaySpeedUpWatchCount(speedUps);
  RunUntil([&] { return robot.isShow(); }, 1.1);
  EXPECT_TRUE(investor.isShow());
}

TEST_F(Company, ASpeedUpClaimedWhileTheRobotLeavesEndsOnTime) {
  Load();
  RobotCtr& robot = *Map().robotCtr();
  const AStarAgent& waiter = Map().Staff().myPlayer().navAgent();
  robot.Show();
  // The robot is already leaving when the speed-up begins, yet it must stay to show the timer.
  robot.Leave();
  Run(0.1);
  // The end time is set before the notification, so that listeners find it when they react.
  DataMgr::beanPlayer().SetDtSpeedUpTime(core::NativeBridge::Now().AddSeconds(60));
  Raise(ChangeNotifys::SpeedUp);
  // The speed rises from 2 to 3 at once, with no frame in between.
  EXPECT_EQ(waiter.GetSpeed(), 3);

  // After 59 of the 60 seconds the timer still shows; the waiter must be back at speed 2 within
  // the next 2.
  Run(59);
  EXPECT_TRUE(IsShown("Robot/tTimer"));
  RunUntil([&] { return waiter.GetSpeed() == 2; }, 2);
  RunUntil([] { return !IsShown("Robot/body"); }, 3);
}

}  // namespace
}  // namespace ladle::floor
