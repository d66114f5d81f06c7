// What is only there to be seen: outfits, the areas that turn and sort people, and passers-by.
#include <set>
#include <vector>

#include "core/guide/guide_flags.h"
#include "core/records/bean_player.h"
#include "engine/draw/rig.h"
#include "engine/view/groups.h"
#include "floor/effects/floor_effects.h"
#include "floor/effects/payment_ctr.h"
#include "floor/guests/guest_ctr.h"
#include "floor/kitchen/need_food_ctr.h"
#include "floor/staff/player_ctr.h"
#include "floor/visitors/passerby_mgr.h"
#include "sample_restaurant.h"

namespace ladle::floor {
namespace {

using Looks = test::SampleRestaurant;
using testing::UnorderedElementsAre;

// Piece 2 is a hand item with the whisk skin in the sample's Equip sheet. Until GuideEquip is set,
// the avatar shows the default hat and no hand item; afterwards the cap and the whisk from its
// records appear.
TEST_F(Looks, TheAvatarShowsItsEquipmentOnlyOnceTheTutorialHasBegun) {
  DataMgr::beanEquip().AddNewEquip(
      {.id = 2, .type = core::EquipType::EquipHand, .isEquip = core::EquipSlot::First});
  Load();
  const engine::Rig& avatar = Map().Staff().myPlayer().skeletonAnim();
  DataMgr::beanPlayer().SetPlayerSex(0);
  Raise(ChangeNotifys::ChangeSex);
  EXPECT_THAT(avatar.Skins(), UnorderedElementsAre("nannv/nan", "clothing/moren", "hat/hat_0_0"));

  core::guide::GuideEquip.Set(1);
  Raise(ChangeNotifys::EquipChange);
  EXPECT_THAT(avatar.Skins(), UnorderedElementsAre("nannv/nan", "clothing/moren", "hat/cap", "hand/whisk"));
}

// The guest walks from (0.5, -7.5) to its seat at (-3.5, -1.5) and so crosses the sorting area
// between y -6 and -5. The order of -2 must outlast that crossing, since it is read only after the
// guest has ordered. The second area covers the whole grid; its dir of -1 leaves empty-handed
// staff alone and mirrors those who carry.
TEST_F(Looks, AreasSortTheGuestsWhoEnterAndTurnTheStaffWhoCarry) {
  PutMap(base::ReplaceAll(*engine::Assets().Read("packs/installpack/Map_0_2.xml"), "</MapMgr>", R"(
    <RegionSetPlayerSortCtr area="-5 -6 5 -5" sorting="-2"/>
    <RegionSetPlayerDirCtr area="-5 -8 5 8" dir="-1"/></MapMgr>)"));
  OpenDesks(test::kTable);
  BuyMachines(1);
  Open();
  const PlayerCtr& waiter = Map().Staff().myPlayer();
  // The way from the table to the juicer leads right, through the gap in the counter, and then
  // left; the speed picks a moment of clear leftward motion.
  RunUntil([&] { return waiter.state() == WaiterState::GoCook && waiter.navAgent().Velocity().x < -1; });
  EXPECT_EQ(waiter.GetFacing().side, Side::Left);
  EXPECT_EQ(All<GuestCtr>().front()->GetNode().Get<engine::SortingGroup>()->Order(), -2);

  RunUntil([&] { return waiter.GetFoodItem() && waiter.navAgent().Velocity().x < -1; });
  EXPECT_EQ(waiter.GetFacing().side, Side::Right);
}

// The grill's crate waits at (0, 6), with room to stroll right in front of it.
TEST_F(Looks, IdleStaffStandBesideACrateThatWaitsForATap) {
  PutMap(base::ReplaceAll(*engine::Assets().Read("packs/installpack/Map_0_2.xml"),
                          R"(randomRegion="-2 0.1 2 0.9")", R"(randomRegion="-1 5 1 5.5")"));
  BuyMachines(1);
  Load();
  // The region spans x from -1 to 1, so a plain draw would fall short of 1 practically every time.
  for (int draw = 0; draw < 50; ++draw) EXPECT_GE(std::abs(Map().GetRandomPos().x), 1) << draw;
}

TEST_F(Looks, IdleStaffStandApart) {
  Load();
  const Vec2 standing{0.5f, 0.5f};
  Map().Staff().myPlayer().SetPosition(standing);
  // The strip is 4 wide and 0.8 high, and a circle of 0.7 around the avatar covers about a third
  // of it, so fifty unadjusted draws would almost surely fail.
  for (int draw = 0; draw < 50; ++draw) EXPECT_GE(Distance(Map().GetRandomPos(), standing), 0.7f) << draw;
}

TEST_F(Looks, StaffDoNotShareASpot) {
  Chapter().SetWaiterNum(1);
  Load();
  PlayerCtr& avatar = Map().Staff().myPlayer();
  PlayerCtr& waiter = Map().Find<PlayerCtr>("Waiter_1");
  const auto settled = [&] {
    return avatar.navAgent().ReachedEndOfPath() && waiter.navAgent().ReachedEndOfPath();
  };
  Run(3);
  waiter.SetPosition(avatar.Position() + Vec2{0.2f, 0});
  // One of the two must first set off and then both come to rest; otherwise the distance could be
  // measured before they have moved apart.
  RunUntil([&] { return !settled(); }, 1);
  RunUntil(settled, 10);
  EXPECT_GE(Distance(avatar.Position(), waiter.Position()), 0.9f);
}

// The avatar strolls to (0, 0.5) and nods off there, a pill above its right shoulder; then it takes an order
// at
// (-3.5, -0.5), facing left, with a pill behind its back.
TEST_F(Looks, MarksOverTheStaffKeepOffTheLevelPills) {
  std::string map = *engine::Assets().Read("packs/installpack/Map_0_2.xml");
  // The region shrinks to one point, so a stroll can only end at (0, 0.5). The pill positions are
  // map coordinates, not offsets from the machine: (1, 1.8) lies up and right of the sleeper,
  // (-2.84, 0.72) up and right of the waiter at (-3.5, -0.5).
  for (const auto& [from, to] :
       {std::pair{R"(randomRegion="-2 0.1 2 0.9")", R"(randomRegion="0 0.5 0 0.5")"},
        {R"(groupId="0" pos="-4 6")", R"(groupId="0" pos="-4 6" pillPos="1 1.8")"},
        {R"(groupId="1" pos="0 6")", R"(groupId="1" pos="0 6" pillPos="-2.84 0.72")"}})
    map = base::ReplaceAll(map, from, to);
  PutMap(map);
  BuyMachines(2);
  OpenDesks(test::kTable);
  Load();
  const PlayerCtr& avatar = Map().Staff().myPlayer();
  const auto coversAPill = [](const Node& mark) {
    return !!Map().PillCoveredBy(mark.Position(), {0.3f, 0.3f});
  };
  const Node& snore = avatar.GetNode().Find("objSleepZzz");
  RunUntil([&] { return snore.IsActiveInHierarchy(); }, 20);
  EXPECT_EQ(avatar.Position(), Vec2(0, 0.5f));
  EXPECT_FALSE(coversAPill(snore));

  Chapter().SetShopOpen();
  Raise(ChangeNotifys::OpenShop);
  RunUntil([&] { return avatar.state() == WaiterState::Order; });
  EXPECT_EQ(avatar.Position(), Vec2(-3.5f, -0.5f));
  EXPECT_FALSE(coversAPill(avatar.GetNode().Find("imgProgress")));
}

TEST_F(Looks, TheCookingRingKeepsClearOfTheLevelPill) {
  OpenDesks(test::kTable);
  BuyMachines(1, 2);
  Open();
  const PlayerCtr& waiter = Map().Staff().myPlayer();
  for (int dish = 0; dish < 2; ++dish) {
    RunUntil([&] { return waiter.state() == WaiterState::Cooking; });
    const float pill = Map().GetMachine(0)->PillPos().value().x;
    const float ring = waiter.GetNode().Find("imgProgress").Position().x;
    // The ring must be farther from the pill than the cook is. With a pill at -3 and the cook at
    // -4, for example, a ring at -4.5 passes and one centred on the cook fails.
    EXPECT_GT(std::abs(ring - pill), std::abs(waiter.Position().x - pill)) << dish;
    RunUntil([&] { return waiter.state() != WaiterState::Cooking; });
  }
}

// At the second level each guest asks for two portions, so a bubble still shows when the first is paid for.
TEST_F(Looks, APaymentRisesClearOfTheOrderBubbles) {
  OpenDesks(test::kTable, 2);
  BuyMachines(1, 2);
  Open();
  std::set<const PaymentCtr*> payments;
  int checks = 0;
  // The condition does the checking itself, so a payment is tested all the way up and not only
  // where it starts. It ends after four different payments, once none is left rising.
  RunUntil([&] {
    const std::vector<PaymentCtr*> rising = FloorEffects::Instance()->GetNode().GetAll<PaymentCtr>();
    for (const PaymentCtr* payment : rising) {
      payments.insert(payment);
      const Node& words = payment->Find("tPayment");
      const engine::Rect area = words.ToWorld().Bounds(words.LocalRect());
      for (const NeedFoodCtr* order : All<NeedFoodCtr>()) {
        if (!order->GetNode().IsActiveInHierarchy()) continue;
        ++checks;
        EXPECT_FALSE(area.Overlaps(order->Area())) << payments.size();
      }
    }
    return payments.size() >= 4 && rising.empty();
  });
  // If no bubble was showing while a payment rose, the loop has proved nothing.
  EXPECT_GT(checks, 0);
}

TEST_F(Looks, FiguresFromOnePlaceRiseOneAfterAnother) {
  Load();
  const auto rising = [] { return FloorEffects::Instance()->GetNode().GetAll<PaymentCtr>(); };
  const auto areaOf = [](const PaymentCtr* payment) {
    const Node& words = payment->Find("tPayment");
    return words.ToWorld().Bounds(words.LocalRect());
  };
  FloorEffects::ShowEffPayment({0, 0}, Long3(5));
  FloorEffects::ShowEffPayment({0.3f, 0}, Long3(6));
  FloorEffects::ShowEffPayment({3, 0}, Long3(7));
  // (0.3, 0) counts as the same place as (0, 0), so its figure is held back, while the one at (3,
  // 0) rises at once.
  EXPECT_EQ(rising().size(), 2u);
  RunUntil([&] { return rising().size() == 3; }, 2);
  const std::vector<PaymentCtr*> all = rising();
  ASSERT_EQ(all.size(), 3u);
  // The delayed figure comes last in the list, so entries 0 and 2 are the two that share a place.
  EXPECT_FALSE(areaOf(all[0]).Overlaps(areaOf(all[2])));
}

TEST_F(Looks, PassersByCrossEvenAClosedRestaurantAndAreRemoved) {
  Load();
  EXPECT_THAT(RunUntil([] { return !All<PasserbyCtr>().empty(); }),
              testing::AllOf(testing::Ge(3.9), testing::Le(10)));
  const Handle<PasserbyCtr> first = All<PasserbyCtr>().front();
  Vec2 last;
  // Notes the position for as long as the passer-by exists; the handle is tested first, so a
  // removed one is not dereferenced. A last x above 4 shows that it vanished near the end of its
  // path at 4.5 and not on the way.
  RunUntil([&] { return !first || (last = first->Position(), false); }, 30);
  EXPECT_GT(last.x, 4);
}

}  // namespace
}  // namespace ladle::floor
