// Anyone who orders and pays. The steps of a visit are here; each kind of guest says what it orders.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "floor/actors/player_base.h"

namespace ladle::floor {

class NeedFoodCtr;
class PlayerCtr;
class SeatBase;

class GuestBase : public PlayerBase {
 public:
  GuestState state() const { return state_; }
  bool IsOrderDone() const { return isOrderDone_; }
  bool isGoldGuest() const { return isGoldGuest_; }
  // Whether its dishes may be fetched from a counter, or given to a pet.
  virtual bool canWaiterGet() const { return true; }
  virtual SeatBase& GetSeatTable() const = 0;

  const std::vector<NeedFoodCtr*>& needFoods() const { return needFoods_; }
  bool IsFoodSatisfy() const;
  // In the world: what the bubbles that it shows cover; nothing if it shows none.
  std::optional<engine::Rect> BubblesArea() const;

  // The waiter has arrived, and is busy until the state is no longer `Order`.
  void StartOrder(PlayerCtr& waiter);
  // One portion, already paid for. The last one of a dish may earn a tip.
  void GiveFood(CharacterType waiterType, int machineId);

 protected:
  struct Wish {
    int machineId;
    int portions;
  };

  // At most as many as it has bubbles.
  virtual std::vector<Wish> ChooseOrder() = 0;
  // The usual number of portions of each dish.
  static std::vector<Wish> WishesFor(const std::vector<int>& dishes);
  // Whether the tutorial owes a tip that this guest is to give.
  virtual bool TakeFirstTip() { return false; }

  void SetState(GuestState state) { state_ = state; }
  // Waits for a waiter and gives the order, unless a pet's skill spares it the wait.
  Routine WaitOrder();
  // Fills the bubbles and tells the kitchen.
  void PlaceOrder();
  Routine WaitFood();
  void DestroyGuest();

  float CurrentSpeed() const override;
  void Bind() override;
  void OnCreate() override;

 private:
  GuestState state_ = GuestState::GoSeat;
  bool isOrderDone_ = false;
  bool isGoldGuest_ = false;
  std::vector<NeedFoodCtr*> needFoods_;
  Handle<PlayerCtr> waiterCtr_;
};

}  // namespace ladle::floor
