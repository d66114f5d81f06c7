/*
 * Holds the shared part of a visit: waiting for a waiter, placing the order, receiving portions
 * and vanishing. Subclasses string these steps together in their own routines and supply the
 * dishes through ChooseOrder. The routines wait by polling state once a frame, while outside calls
 * move it on: StartOrder ends the wait for a waiter, and GiveFood works off the bubbles that
 * WaitFood watches.
 */
#include "floor/guests/guest_base.h"

#include <algorithm>

#include "engine/runtime/frame_time.h"
#include "floor/effects/floor_effects.h"
#include "floor/kitchen/need_food_ctr.h"
#include "floor/map/map_mgr.h"
#include "floor/rules/chance.h"
#include "floor/rules/dish_choice.h"
#include "floor/rules/prices.h"
#include "floor/rules/speeds.h"
#include "floor/rules/staff_skills.h"
#include "floor/seats/seat_base.h"
#include "floor/staff/player_ctr.h"

namespace ladle::floor {

void GuestBase::Bind() {
  PlayerBase::Bind();
  needFoods_ = GetNode().GetAll<NeedFoodCtr>();
}

void GuestBase::OnCreate() {
  PlayerBase::OnCreate();
  isGoldGuest_ = PetChance(MapMgr::ActivePetBonus().goldenGuestPercent);
  Find("goEffGoldGuest").SetActive(isGoldGuest_);
}

float GuestBase::CurrentSpeed() const { return GetGuestBaseSpeed(); }

Routine GuestBase::WaitOrder() {
  if (!MapMgr::ActivePetBonus().isInstantlyOrder) {
    const Handle<MapMgr> map = MapMgr::Instance();
    // On a floor that is being torn down nobody comes to take the order.
    while (!map) co_await NextFrame();
    // The state is set before the guest joins the list of orders, so that a StartOrder which
    // follows directly is not overwritten.
    state_ = GuestState::WaitOrder;
    map->Orders().AddOrder(*this);
    while (state_ != GuestState::Order) co_await NextFrame();

    const float orderTime = GetOrderTime();
    for (float seconds = 0; seconds < orderTime; seconds += engine::Time().Delta()) {
      // The waiter is held by a handle and checked each frame, as it may vanish while the order is
      // being taken; the order then runs on without a ring.
      if (waiterCtr_) waiterCtr_->SetProgress(seconds / orderTime);
      co_await NextFrame();
    }
  }
  while (!MapMgr::Instance()) co_await NextFrame();
  // The state is still Order here if a waiter came. The caller has to set the next one, which is
  // what frees the waiter.
  PlaceOrder();
}

void GuestBase::StartOrder(PlayerCtr& waiter) {
  waiterCtr_ = waiter;
  state_ = GuestState::Order;
}

std::vector<GuestBase::Wish> GuestBase::WishesFor(const std::vector<int>& dishes) {
  std::vector<Wish> wishes;
  wishes.reserve(dishes.size());
  for (const int dish : dishes) wishes.push_back({dish, GetNeedFoodNum(dish, MapMgr::ActivePetBonus())});
  return wishes;
}

void GuestBase::PlaceOrder() {
  const Handle<MapMgr> map = MapMgr::Instance();
  if (!map) return;
  auto bubble = needFoods_.begin();
  for (const Wish& wish : ChooseOrder()) {
    // The iterator has no check against the end and relies on the limit set for ChooseOrder. A
    // repeat order starts again from the first bubble.
    NeedFoodCtr& order = **bubble++;
    order.SetData(*this, wish.machineId, wish.portions);
    map->Orders().AddGuestNeedFoods(order);
  }
  isOrderDone_ = true;
  FloorEffects::PlaySound(shell::SoundName::Order);
}

// True as well when nothing has been ordered yet, so PlaceOrder has to come before WaitFood.
bool GuestBase::IsFoodSatisfy() const { return std::ranges::none_of(needFoods_, &NeedFoodCtr::CanGiveFood); }

std::optional<engine::Rect> GuestBase::BubblesArea() const {
  std::optional<engine::Rect> area;
  for (const NeedFoodCtr* order : needFoods_) {
    if (!order->GetNode().IsActiveInHierarchy()) continue;
    const engine::Rect bubble = order->Area();
    // The first visible bubble starts the area, and later ones stretch it to take in their two
    // corners.
    area = area ? area->Including(bubble.min).Including(bubble.max) : bubble;
  }
  return area;
}

Routine GuestBase::WaitFood() {
  state_ = GuestState::WaitFood;
  while (!IsFoodSatisfy()) co_await NextFrame();
}

void GuestBase::GiveFood(CharacterType waiterType, int machineId) {
  // Of two bubbles with the same dish, only one whose portion has been cooked can be the one served.
  const auto found = std::ranges::find_if(needFoods_, [machineId](const NeedFoodCtr* order) {
    // With foodNum 2 and foodOrderNum 2 a bubble is passed over; with 2 and 1 it qualifies.
    return order->machineId() == machineId && order->foodNum() > order->foodOrderNum();
  });
  if (found == needFoods_.end()) return;
  NeedFoodCtr& order = **found;
  order.GiveFood();
  // Everything below happens once per dish, when its last portion has been given.
  if (order.CanGiveFood()) return;

  if (const Handle<MapMgr> map = MapMgr::Instance()) map->Orders().RemoveTempOrderNeedFood(order);
  if (const auto tip = RollTip(waiterType, TakeFirstTip(), MapMgr::ActivePetBonus()))
    GetSeatTable().AddTip(*tip);
  DataMgr::UpdateTaskProgress(core::TaskType::CompleteOrder, 1);
}

void GuestBase::DestroyGuest() {
  FloorEffects::ShowEffSpawnYan(Position());
  GetNode().Destroy();
}

}  // namespace ladle::floor
