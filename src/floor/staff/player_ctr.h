// A member of staff: the player's avatar, a hired waiter or chef, the invited helper or a special worker.
#pragma once

#include <optional>
#include <string_view>

#include "floor/kitchen/food_table_mgr.h"
#include "floor/staff/carrier.h"

namespace ladle::floor {

class CookTableCtr;
class FoodTableCtr;
class GuestBase;
class PetCtr;
class ProgressRing;
class Shift;

class PlayerCtr : public Carrier {
 public:
  void SetPlayerType(PlayerType type) { playerType_ = type; }
  WaiterState state() const { return state_; }

  // A new hire does nothing until tapped.
  void SetNew();
  void ClickUnlockWaiter();

  void SetProgress(float fill);
  void SetSkeletonAnim(PlayerAnimEnum anim) override;

 protected:
  Routine Behave() override;
  float CurrentSpeed() const override;
  void Bind() override;
  void OnCreate() override;
  void OnDestroy() override;
  void OnEnable() override;

 private:
  // Claims the most urgent job that it can do. It must then be done.
  std::optional<Routine> ClaimWork();
  Routine TakeOrder(GuestBase& guest);
  Routine Cook(CookTableCtr& table);
  Routine Cooking(CookTableCtr& table);
  void EndCooking(CookTableCtr& table);
  Routine FetchFood(CounterDish ready);
  Routine GiveFoodOnTable(FoodTableCtr& counter);
  Routine GiveFood();
  PetCtr* PetToHandOverTo() const;

  // One frame of having nothing to do: it stands, then strolls, then nods off.
  void Loiter();
  Routine WaitForShift();
  void ShowProgress(std::string_view icon);
  void RefreshSpeedUpMark();

  PlayerType playerType_ = PlayerType::Almighty;
  WaiterState state_ = WaiterState::WaitOrder;
  bool isLock_ = false;
  float cookingPace_ = 1;
  float idleSeconds_ = 0;
  bool hasStrolled_ = false;
  Vec2 originalPos_;
  Shift* shift_ = nullptr;  // only those who work for a limited time have one
  ProgressRing* progress_ = nullptr;
  float ringHeight_ = 0;  // as the template has it, in pixels
  Node* objSleepZzz_ = nullptr;
};

}  // namespace ladle::floor
