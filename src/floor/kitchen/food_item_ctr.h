// A finished dish on its way from the cook to the guest.
#pragma once

#include "floor/names.h"
#include "floor/rules/prices.h"

namespace ladle::floor {

class GuestBase;

class FoodItemCtr : public engine::Component {
 public:
  void SetData(int machineId, const Long3& price, GuestBase& guest, DishResult result);

  int machineId() const { return machineId_; }
  const Long3& price() const { return price_; }
  // A guest stays until every dish has come.
  GuestBase& GetGuest() const { return *guest_; }
  // Whether its guest is ready for it, which a car is only at the pick-up window.
  bool canGet() const;

  // Takes the payment, hands the dish over and destroys it.
  void Serve(CharacterType server, float serverFactor = 1);

 private:
  int machineId_ = 0;
  Long3 price_;
  Handle<GuestBase> guest_;
};

}  // namespace ladle::floor
