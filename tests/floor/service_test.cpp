/*
 * Plays the sample restaurant in simulated time and follows the service from a guest's arrival to
 * the payment. A test prepares desks, machines and staff in the records, opens the floor, and then
 * advances it with RunUntil to the moment it wants to examine. Conditions that also note something
 * down keep the state from just before a change, which would be gone afterwards. The last test
 * builds plain floors of its own in order to load broken maps.
 */
#include <algorithm>
#include <set>
#include <string_view>

#include "core/guide/guide_flags.h"
#include "core/requests/floor_requests.h"
#include "core/requests/requests.h"
#include "floor/guests/car_ctr.h"
#include "floor/guests/guest_ctr.h"
#include "floor/kitchen/cook_table_ctr.h"
#include "floor/kitchen/food_item_ctr.h"
#include "floor/kitchen/food_table_ctr.h"
#include "floor/kitchen/food_table_mgr.h"
#include "floor/kitchen/need_food_ctr.h"
#include "floor/rules/staff_skills.h"
#include "floor/seats/seat_ctr.h"
#include "floor/seats/seat_mgr.h"
#include "floor/seats/tip_ctr.h"
#include "floor/staff/player_ctr.h"
#include "sample_restaurant.h"

namespace ladle::floor {
namespace {

using Service = test::SampleRestaurant;
using namespace test;

TEST_F(Service, ANewRestaurantLeadsFromItsFirstGuestToItsFirstPayment) {
  OpenDesks(kTable);
  // Exactly the price of the first machine, so the purchase below has to bring the gold to zero.
  SetGold(5);
  Open();
  EXPECT_NEAR(RunUntil([] { return !All<GuestBase>().empty(); }), 0.6, 0.02);
  const GuestBase& guest = *All<GuestBase>().front();

  RunUntil([&] { return guest.state() == GuestState::Order; });
  EXPECT_FALSE(IsShown("Machine_0/btLock"));
  EXPECT_NEAR(RunUntil([&] { return guest.IsOrderDone(); }), 2, 0.05);
  EXPECT_TRUE(IsShown("Machine_0/guideLockArrow"));
  EXPECT_FALSE(IsShown("Machine_1/btLock"));

  // Plays the part of the bubble that opens when a lock is tapped, and buys at once. The returned
  // object must be kept, as the tap comes later.
  const auto bubble = core::HandleRequest<core::MachineBubbleRequest>(
      [](const auto& request) { Map().GetMachine(request.groupId)->ClickUnlock(); });
  Tap("Machine_0/btLock");
  EXPECT_EQ(Gold(), "0");
  EXPECT_TRUE(IsShown("Machine_1/btLock"));

  // However long it takes, a bought machine is not used while it is in its box: the avatar still
  // waits with the order after 20 seconds.
  Run(20);
  EXPECT_EQ(Map().Staff().myPlayer().state(), WaiterState::WaitOrder);
  EXPECT_TRUE(IsShown("Machine_0/guideArrow"));
  Tap("Machine_0/btBox");
  RunUntil([] { return Gold() != "0"; });
  // The dish sells for 12.5, and the half rounds to the even 12.
  EXPECT_EQ(Gold(), "12");
  EXPECT_EQ(core::guide::GuideUnlockMachine.Get(), 2);

  // The next guest sets out as this one gets up.
  Runtime().Frame();
  EXPECT_EQ(All<GuestBase>().size(), 2u);
}

// The purchases are made after Open, which is why they arrive in boxes; desks opened before it are
// ready for guests from the start. Only desks 0 and 1 are opened, so the queue shows no box.
TEST_F(Service, WhatIsBoughtDuringPlayWaitsForATap) {
  Open();
  OpenDesks(kTable, 2);
  Chapter().SetPlaceNum(1);
  Chapter().SetWaiterNum(2);
  Raise(ChangeNotifys::UnlockDesk);
  Raise(ChangeNotifys::UnlockPlace);
  ChangeNotify::OnDataChangeHandle(ChangeNotifys::CreateWaiter, 2);
  Run(5);
  EXPECT_THAT(All<GuestBase>(), testing::IsEmpty());
  EXPECT_FALSE(IsShown("annex/bush") || IsShown("queue/btBox"));
  // One of the two new waiters carries the hint, but not both.
  EXPECT_NE(IsShown("Waiter_1/guideFirstNewWaiter"), IsShown("Waiter_2/guideFirstNewWaiter"));

  Tap("table/btBox");
  Tap("annex/btBox");
  Tap("Waiter_2/btUnlockWaiter");
  EXPECT_TRUE(IsShown("annex/bush"));
  RunUntil([] { return Map().Find<PlayerCtr>("Waiter_2").state() == WaiterState::Order; });
  // The tap released Waiter_2 alone; its colleague stays locked.
  EXPECT_EQ(Map().Find<PlayerCtr>("Waiter_1").CurrentAnim(), PlayerAnimEnum::WaitLock);
}

TEST_F(Service, ATipPilesUpTruncatedAndReachesGoldOnlyByATap) {
  OpenDesks(kTable);
  SetGold(0);
  Open();
  TipCtr& pile = *SeatMgr::Instance()->GetSeat(kTable)->tipCtr();
  // 0.9 truncates to nothing, so there is no tip to show yet. 12.7a later comes out as 12a, not
  // rounded up to 13a.
  pile.AddTip(Long3("0.9"));
  EXPECT_FALSE(IsShown("table/btTip"));
  pile.AddTip(Long3("12.7a"));
  // No machine has been bought, so no payment can blur the check that the pile stays out of the
  // gold.
  Run(30);
  EXPECT_EQ(Gold(), "0");
  Tap("table/btTip");
  EXPECT_EQ(Gold(), "12a");
  EXPECT_FALSE(IsShown("table/btTip"));
}

TEST_F(Service, TheTutorialsFirstTipIsCertain) {
  OpenDesks(kTable);
  BuyMachines(1);
  DataMgr::beanVault().UpgradeVaultSkill(core::VaultGroup::TipChance);
  core::guide::guideFirsTip() = true;
  SetGold(0);
  Open();
  RunUntil([] { return Gold() != "0"; });
  // The tip equals the payment of 12 for a plain level 1 dish, and the flag that made it certain
  // is used up afterwards.
  EXPECT_EQ(SeatMgr::Instance()->GetSeat(kTable)->tipCtr()->tip(), Long3(12));
  EXPECT_FALSE(core::guide::guideFirsTip());
}

TEST_F(Service, AChefTakesTheNearestOfTheEmptiestCounters) {
  Load();
  const FoodTableMgr& manager = *FoodTableMgr::Instance();
  const auto& counters = manager.foodTableCtrs();
  // Two expected dishes make the counter at x -4 the fullest. From (-4, 3) it would be the
  // nearest, yet the choice falls on the next one at -2; from (2, 3) the counter at 4 is 2 away
  // and the one at -2 is 4 away.
  counters[0]->ExpectFood();
  counters[0]->ExpectFood();
  EXPECT_EQ(manager.GetEmptyTable({-4, 3}), counters[1]);
  EXPECT_EQ(manager.GetEmptyTable({2, 3}), counters[2]);
}

TEST_F(Service, NoWaiterTakesAnOrderWhileADishLiesReady) {
  OpenDesks(kTable, 4);
  BuyMachines(3, 2);
  Chapter().SetChefNum(2);
  Open();
  const PlayerCtr& waiter = Map().Staff().myPlayer();
  const auto dishesOnCounters = [] {
    return std::ranges::count_if(
        All<FoodItemCtr>(), [](auto* dish) { return dish->GetNode().template GetInParents<FoodTableCtr>(); });
  };

  int contests = 0;
  for (int job = 0; job < 60; ++job) {
    const WaiterState before = waiter.state();
    long lying = 0;
    // The count is refreshed only while the state is unchanged, so after the wait it tells how
    // many dishes lay ready just before the waiter chose its next job.
    RunUntil([&] { return waiter.state() != before || (lying = dishesOnCounters(), false); });
    EXPECT_FALSE(lying > 0 && waiter.state() == WaiterState::GoOrder);
    // Counts the choices where a dish and a waiting guest competed; without at least one of them
    // the rule would not have been tested.
    contests +=
        lying > 0 && std::ranges::count(All<GuestBase>(), GuestState::WaitOrder, &GuestBase::state) > 0;
  }
  EXPECT_GT(contests, 0);
}

TEST_F(Service, WithoutCountersAChefServesTheGuest) {
  // Changing the tag of the counters leaves the map without any. The lane gets waiting places that
  // go up from (6, 3) instead of the default ones.
  PutMap(base::ReplaceAll(
      base::ReplaceAll(base::ReplaceAll(kSampleMap, "OPTIONS", ""), "LANE", R"(waitPos="6,3 6,6 6,9")"),
      R"(<FoodTableCtr pos)", R"(<Node if="" pos)"));
  OpenDesks(kTable, 4);
  BuyMachines(2);
  Chapter().SetChefNum(1);
  Open();
  const PlayerCtr& chef = Map().Find<PlayerCtr>("Chef_1");
  RunUntil([&] { return static_cast<bool>(chef.GetFoodItem()); });
  const Handle<FoodItemCtr> dish = chef.GetFoodItem();
  RunUntil([&] { return !chef.GetFoodItem(); });
  // The handle is already empty when the chef's hands are, so the dish was used up on delivery and
  // not put down somewhere.
  EXPECT_FALSE(dish);
}

TEST_F(Service, ASelfMakingStationIsEmptiedInASecondAndThenGrowsByItself) {
  OpenDesks(kTable);
  BuyMachines(3);
  Open();
  // Makes the oven's dish the next one to be ordered, instead of leaving the choice to chance.
  Map().Orders().AddNewDish(2);
  const PlayerCtr& cook = Map().Staff().myPlayer();
  const CookTableCtr& oven = *Map().GetMachine(2)->cookTableCtrs().front();
  RunUntil([&] { return cook.state() == WaiterState::Cooking; });
  // Taking the dish out lasts one second, although the oven's MakeTime is 4.
  EXPECT_NEAR(RunUntil([&] { return static_cast<bool>(cook.GetFoodItem()); }), 1, 0.05);

  // Of its four seconds, an upgrade takes away two.
  Run(1);
  Chapter().SetMakeTimeSub(2, 2);
  // One of the four seconds has passed and two are taken off, so 4 - 1 - 2 = 1 is left. The
  // upgrade thus acts on a dish that is already growing.
  EXPECT_NEAR(RunUntil([&] { return oven.IsFree(); }), 1, 0.05);
}

TEST_F(Service, AQueueMovesUp) {
  OpenDesks(kQueue, 2);
  BuyMachines(1);
  Open();
  const SeatCtr& front = *SeatMgr::Instance()->GetSeat(kQueue);
  const SeatCtr& back = *SeatMgr::Instance()->GetSeat(kQueue + 1);
  RunUntil([&] { return static_cast<bool>(back.guestCtr()); });
  const Handle<SeatedGuest> first = front.guestCtr();
  Handle<SeatedGuest> second;
  // Remembers who stood at the back until the front changes. An empty front would end the wait
  // too, so the one behind must take over the place at the moment it is given up.
  RunUntil([&] { return front.guestCtr() != first || (second = back.guestCtr(), false); });
  EXPECT_EQ(front.guestCtr(), second);
  RunUntil([&] { return second->IsAt(front.GetSeatPos()); }, 2);
  EXPECT_TRUE(back.guestCtr() && back.guestCtr() != second);
}

TEST_F(Service, ALaneOfThreeHoldsThreeCarsThatEachDriveToThePickUpWindow) {
  OpenDesks(kLane, 3);
  BuyMachines(3);
  Open();
  long most = 0;
  std::set<std::string> served;
  RunUntil(
      [&] {
        long inLane = 0;
        for (const CarCtr* car : All<CarCtr>()) {
          // Cars on their way out no longer count, so the lane may hold three besides them.
          inLane += car->state() != GuestState::Leave;
          if (car->state() == GuestState::WaitFood) {
            // (6, -6) is the first waiting place of the default lane. Names go into a set, so a
            // car that waits there for many frames counts once.
            EXPECT_EQ(car->Position(), (Vec2{6, -6}));
            served.insert(car->GetNode().Name());
          }
        }
        most = std::max(most, inLane);
        return served.size() == 5;
      },
      600);
  EXPECT_EQ(most, 3);
  EXPECT_EQ(SeatMgr::Instance()->GetUnlockSeatNum(), 12);
}

TEST_F(Service, APortalsPartyVanishesTogetherAndOdinOrdersAFeast) {
  OpenDesks(kPortal, 2);
  BuyMachines(1);
  Open();
  RunUntil([] { return All<GuestCtr>().size() == 2; });
  // Stops as soon as one guest is gone; finding none left at that moment shows that both went
  // together.
  RunUntil([] { return All<GuestCtr>().size() < 2; });
  EXPECT_THAT(All<GuestCtr>(), testing::IsEmpty());

  OpenDesks(kOdin);
  RunUntil([] { return !All<OdinCtr>().empty() && All<OdinCtr>().front()->IsOrderDone(); });
  EXPECT_THAT(All<OdinCtr>().front()->needFoods().front()->foodNum(),
              testing::AllOf(testing::Ge(10), testing::Le(15)));
}

// The circle's third guest has no seat, and neither has a portal's in its place.
class PartyWithoutASeat : public Service, public testing::WithParamInterface<std::string_view> {};

TEST_P(PartyWithoutASeat, IsStillFollowedByTheNext) {
  // The circle's three guests and two seats stay the same while the tag decides which class runs
  // the party.
  PutMap(base::ReplaceAll(*engine::Assets().Read("packs/installpack/Map_0_2.xml"), "<FaZhenCtr",
                          fmt::format("<{}", GetParam())));
  OpenDesks(kCircle, 2);
  BuyMachines(1);
  Open();
  for (int party = 0; party < 2; ++party) {
    // Two and not three: only the seated guests appear. A second round proves that the one without
    // a seat does not keep the party from ending.
    RunUntil([] { return All<GuestCtr>().size() == 2; }, 5);
    RunUntil([] { return All<GuestCtr>().empty(); });
  }
}

INSTANTIATE_TEST_SUITE_P(Service, PartyWithoutASeat, testing::Values("FaZhenCtr", "MatrixCtr"));

TEST_F(Service, NewDishesAreOrderedFirstAndAnOverAskedOneIsAvoided) {
  OpenDesks(kTable, 2);
  BuyMachines(1);
  SetGold(10);
  Open();
  OrderBook& orders = Map().Orders();
  for (const int group : {1, 2}) Map().GetMachine(group)->ClickUnlock();
  // Asking also uses up the turn of machine 1, so the order that the first guest places below is
  // for machine 2.
  EXPECT_EQ(orders.GetRandomMachineId(), 1);

  // Still in its box, the last machine never fills this order, which is half of what two seats can ask.
  RunUntil([&] { return !orders.OpenOrders().empty(); });
  EXPECT_EQ(orders.OpenOrders().front()->machineId(), 2);
  for (int i = 0; i < 30; ++i) EXPECT_NE(orders.GetRandomMachineId(), 2);
}

TEST_F(Service, AGuestOrdersAgainOnceAndWithoutAWaiter) {
  OpenDesks(kTable);
  BuyMachines(1);
  // Four times a chance of 30 percent, worn in four slots; the starting hat makes room.
  DataMgr::beanEquip().GetAllEquipBeans().front()->isEquip = core::EquipSlot::None;
  for (const int id : {1, 2, 3, 5}) {
    DataMgr::beanEquip().AddNewEquip({.id = id,
                                      .type = static_cast<core::EquipType>(id % 3),
                                      .isEquip = id == 5 ? core::EquipSlot::Second : core::EquipSlot::First});
  }
  ASSERT_GE(GetEquipGuestAgainOrderPercent(), 100);
  Open();
  RunUntil([] { return !All<GuestBase>().empty() && All<GuestBase>().front()->IsOrderDone(); });

  const GuestBase& guest = *All<GuestBase>().front();
  int payments = 0;
  const auto till = ChangeNotify::Subscribe(ChangeNotifys::GoldChange, [&] { ++payments; });
  // The guest stays in WaitFood between its two dishes, so no waiter came for the second order.
  // With a chance of 120 percent a third would follow if repeating were not limited to once.
  RunUntil([&] { return guest.state() != GuestState::WaitFood; });
  EXPECT_EQ(guest.state(), GuestState::Leave);
  EXPECT_EQ(payments, 2);
}

TEST_F(Service, StopLogicEndsAllWork) {
  OpenDesks(kTable, 2);
  BuyMachines(1);
  Open();
  // Lets the service get under way, so that there is work to be stopped.
  Run(20);
  Raise(ChangeNotifys::StopLogic);
  const std::string gold = Gold();
  Run(60);
  EXPECT_EQ(Gold(), gold);
}

// The cases are a wrong root, a map with nothing in it and text that is no XML. The test uses
// TestFloor directly because the sample's TearDown would fail on the very error expected here.
TEST(MapLoading, AMapThatCannotBeLoadedIsLoggedAndShown) {
  for (const char* xml : {"<Node/>", "<MapMgr/>", "not xml"}) {
    TestFloor game(FixtureTables());
    const LogCapture log;
    engine::Assets().Put("packs/installpack/Map_0_0.xml", xml);
    game.Load();
    game.Run(1);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Map_0_0"))) << xml;
    EXPECT_TRUE(GameMgr::Instance()->Find("tMapFailed").IsActiveInHierarchy());
    EXPECT_FALSE(MapMgr::Instance());
  }
}

}  // namespace
}  // namespace ladle::floor
