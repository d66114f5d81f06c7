// The roles and states of the floor's characters.
#pragma once

namespace ladle::floor {

// A cook table takes a cook of its own role, or one who is `Almighty`.
enum class PlayerType { Guest = 0, Chef = 1, Waiter = 2, Almighty = 3, Pet = 4 };

enum class GuestState {
  GoSeat = 0,  // for a car, on to the pick-up window
  WaitOrder = 1,
  Order = 2,  // a waiter is taking the order
  WaitFood = 3,
  Leave = 4,
  GoOrder = 5,  // a car on its way to the order window
};

enum class WaiterState {
  WaitOrder = 0,  // idle
  GoOrder = 1,
  Order = 2,
  GoCook = 3,
  Cooking = 4,
  GoGiveFood = 5,
};

enum class PetState { Idle = 0, Follow = 1, GoTakeTip = 2, GoGiveFood = 3, GoBack = 4 };

// In the order in which a template lists the clips for them.
enum class PlayerAnimEnum {
  Idle = 0,
  Walk = 1,
  Sleep = 2,
  Work = 3,
  WorkWalk = 4,  // walking with a dish
  WaitLock = 5,  // waiting for a tap
  Sit = 6,
};

}  // namespace ladle::floor
