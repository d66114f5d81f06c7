// Plays an open floor for a long time, with pets and helpers coming and going at random, and checks all the
// while that it neither jams nor leaks.
#pragma once

#include <algorithm>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include "core/records/bean_equip.h"
#include "core/requests/event_requests.h"
#include "core/requests/requests.h"
#include "core/staff/helper_mgr.h"
#include "core/staff/special_workers.h"
#include "core/tables/data_equip.h"
#include "floor/actors/walk_grid.h"
#include "floor/guests/guest_base.h"
#include "floor/kitchen/cook_table_ctr.h"
#include "floor/kitchen/food_item_ctr.h"
#include "floor/kitchen/food_table_ctr.h"
#include "floor/kitchen/need_food_ctr.h"
#include "floor/seats/seat_ctr.h"
#include "floor/staff/carrier.h"
#include "support/test_floor.h"

namespace ladle::test {

class FloorSoak {
 public:
  // `offGrid` is how far from the open floor a seat or a standing spot of this map may lie.
  FloorSoak(TestFloor& game, float offGrid) : game_(game), offGrid_(offGrid) {}

  void Run(double gameSeconds, float timeScale) {
    engine::Time().SetScale(timeScale);
    const double start = engine::Time().Now();
    std::size_t warmBytes = 0;
    for (double now = 0; now < gameSeconds && !testing::Test::HasFailure();
         now = engine::Time().Now() - start) {
      game_.Run(kSecondsBetweenChecks / timeScale);
      if (dice_.Range(0, kChecksBetweenChanges) == 0) ChangeSomething();
      CheckGuestsAreServed();
      CheckEveryPortionIsAccountedFor();
      CheckNobodyIsInTheFurniture();
      if (now < gameSeconds / 2) warmBytes = std::max(warmBytes, mallinfo2().uordblks);
    }
    EXPECT_LE(mallinfo2().uordblks, warmBytes + kSlackBytes);
    for (const floor::SeatCtr* seat : TestFloor::All<floor::SeatCtr>()) {
      EXPECT_GT(std::ranges::count(servedAt_, seat), 0) << "desk " << seat->groupId();
    }
  }

 private:
  static constexpr double kSecondsBetweenChecks = 1;
  static constexpr int kChecksBetweenChanges = 20;
  static constexpr double kLongestVisit = 900;
  static constexpr std::size_t kSlackBytes = 512 * 1024;

  struct Visit {
    engine::Handle<floor::GuestBase> guest;
    double since;
  };

  void ChangeSomething() {
    using core::DataMgr;
    switch (dice_.Range(0, 5)) {
      case 0:
        if (DataMgr::helperMgr().helpers().empty()) return;
        DataMgr::helperMgr().ChooseHelper(DataMgr::helperMgr().helpers().front());
        return;
      case 1:
        if (!core::SpecialWorkers::ActivateWorker(true)) core::SpecialWorkers::ActivateWorker(false);
        return;
      case 2:
        // Long enough to end any shift.
        return TestGame::SetClock(core::NativeBridge::Now().AddSeconds(400));
      default:
        return SwapPet(dice_.Range(0, 2) == 0 ? core::EquipSlot::First : core::EquipSlot::Second);
    }
  }

  void SwapPet(core::EquipSlot slot) {
    core::BeanEquip& equip = core::DataMgr::beanEquip();
    if (const auto worn = slot == core::EquipSlot::First ? equip.GetEquipPet1() : equip.GetEquipPet2())
      equip.RemoveEquip(worn);
    std::vector<const core::GameDatas::Equip*> pets{nullptr};
    for (const auto& row : core::DataMgr::dataEquip().AllEquip()) {
      if (row.Type == core::EquipType::EquipPet) pets.push_back(&row);
    }
    if (const auto* pet = pets[dice_.Range(0, static_cast<int>(pets.size()))])
      equip.AddNewEquip(*pet, false)->isEquip = slot;
    core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::PetChange);
  }

  void CheckGuestsAreServed() {
    const double now = engine::Time().Now();
    std::erase_if(visits_, [](const Visit& visit) { return !visit.guest; });
    for (floor::GuestBase* guest : TestFloor::All<floor::GuestBase>()) {
      const auto visit =
          std::ranges::find(visits_, guest, [](const Visit& known) { return known.guest.Get(); });
      if (visit == visits_.end()) {
        visits_.push_back({guest, now});
      } else {
        ASSERT_LT(now - visit->since, kLongestVisit) << guest->GetNode().Name() << " is stuck";
      }
      const floor::SeatBase* seat = &guest->GetSeatTable();
      if (guest->IsOrderDone() && std::ranges::count(servedAt_, seat) == 0) servedAt_.push_back(seat);
    }
  }

  // A portion that a cook has taken on is either being made at a claimed station or is a dish somewhere.
  static void CheckEveryPortionIsAccountedFor() {
    long underWay = 0;
    for (const floor::NeedFoodCtr* order : TestFloor::Map().Orders().OpenOrders()) {
      underWay += order->foodNum() - order->foodOrderNum();
    }
    const long dishes = std::ssize(TestFloor::All<floor::FoodItemCtr>());
    const long claimed = std::ranges::count_if(TestFloor::All<floor::CookTableCtr>(),
                                               [](auto* table) { return !!table->guestCtr(); });
    ASSERT_EQ(underWay, dishes + claimed);

    long onCounters = 0;
    for (const floor::FoodTableCtr* counter : TestFloor::All<floor::FoodTableCtr>())
      onCounters += counter->GetFoodItemCount();
    ASSERT_LE(onCounters, dishes);
  }

  void CheckNobodyIsInTheFurniture() const {
    const engine::NavGrid& grid = floor::WalkGrid::Instance()->Grid();
    for (const floor::PlayerBase* actor : TestFloor::All<floor::PlayerBase>()) {
      const engine::Vec2 at = actor->Position();
      const engine::NavGrid::Cell cell = grid.CellAt(at);
      const bool isOverGrid = cell.x >= 0 && cell.y >= 0 && cell.x < grid.Width() && cell.y < grid.Height();
      const bool isOnFoot = actor->GetNode().Tag() == "Guest" || dynamic_cast<const floor::Carrier*>(actor);
      if (isOverGrid && isOnFoot && actor->IsActiveAndEnabled()) {
        ASSERT_LE(Distance(at, grid.NearestOpen(at)), offGrid_)
            << actor->GetNode().Name() << " at " << at.x << " " << at.y;
      }
    }
  }

  TestFloor& game_;
  float offGrid_;
  base::Random dice_{3};
  std::vector<Visit> visits_;
  std::vector<const floor::SeatBase*> servedAt_;
  // Where the HUD would answer over an event's restaurant: the reward window, which stays open, and the way
  // out, which is taken once and never ends. Unanswered, the game asks again at every tick, and the log that
  // the test keeps would grow by a line a second.
  const base::Subscription rewardWindow_ =
      core::HandleRequest<core::EventTaskRewardRequest>([](const auto&) {});
  const base::Subscription wayOut_ = core::HandleRequest<core::EventTransitionRequest>([](const auto&) {});
};

}  // namespace ladle::test
