// Who waits for a waiter, and which ordered dishes wait for a cook. Asking it for work claims that work.
#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "floor/actors/actor_codes.h"
#include "floor/names.h"

namespace ladle::floor {

class CookTableCtr;
class GuestBase;
class MachineCtr;
class NeedFoodCtr;

class OrderBook {
 public:
  void SetMachines(std::vector<MachineCtr*> machines) { machines_ = std::move(machines); }
  const std::vector<MachineCtr*>& Machines() const { return machines_; }
  // Null if the map lacks it.
  MachineCtr* GetMachine(int groupId) const;

  void AddOrder(GuestBase& guest) { orderList_.push_back(&guest); }
  // Claims the guest who has waited longest, if any waits.
  GuestBase* GetGuestOrder();

  // A dish that has just been unlocked is ordered next.
  void AddNewDish(int machineId) { currUnlockFoodIds_.push_back(machineId); }
  // The dish for a new order: one that `CheckOrder` accepts, unless none is found.
  int GetRandomMachineId();
  bool CheckOrder(int foodId) const;

  // An order is open from the one call to the other.
  void AddGuestNeedFoods(NeedFoodCtr& order);
  void RemoveTempOrderNeedFood(NeedFoodCtr& order) { std::erase(openOrders_, &order); }
  const std::vector<NeedFoodCtr*>& OpenOrders() const { return openOrders_; }
  // Whether anything has been ordered since the map was loaded.
  bool isFirstOrder() const { return isFirstOrder_; }

  // Claims a station for a portion of the oldest order that such a cook can start on, if there is one.
  CookTableCtr* GetCookTable(PlayerType cook);

 private:
  std::vector<MachineCtr*> machines_;
  std::deque<GuestBase*> orderList_;
  std::deque<int> currUnlockFoodIds_;
  std::vector<NeedFoodCtr*> openOrders_;
  bool isFirstOrder_ = false;
};

}  // namespace ladle::floor
