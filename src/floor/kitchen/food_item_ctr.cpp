/*
 * Dresses a finished dish by its result and later exchanges it for gold; SetData has to come
 * first, because canGet and Serve both work through the guest it stores.
 */
#include "floor/kitchen/food_item_ctr.h"

#include "core/records/bean_chapter.h"
#include "core/settings/game_setting.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "floor/effects/floor_effects.h"
#include "floor/guests/guest_base.h"
#include "floor/seats/seat_base.h"

namespace ladle::floor {

void FoodItemCtr::SetData(int machineId, const Long3& price, GuestBase& guest, DishResult result) {
  constexpr float kMythicScale = 1.2f;
  machineId_ = machineId;
  price_ = price;
  guest_ = guest;

  const bool isPerfect = result.foodType == FoodType::Perfect;
  const bool isMythic = result.foodType == FoodType::Mythic;
  auto& icon = Find<engine::Sprite>("foodIcon");
  icon.SetSprite(DataMgr::beanChapter().GetFoodIconName(machineId));
  // Multiplies the scale the icon already has, so a second mythic SetData on the same dish would
  // enlarge it again: 1, 1.2, 1.44.
  if (isMythic) icon.GetNode().SetScale(icon.GetNode().Scale() * kMythicScale);
  Find("effPrefect").SetActive(isPerfect);
  Find("effMythic").SetActive(isMythic);
  Find("imgDouble").SetActive(result.isDouble);

  auto& label = Find<engine::Label>("tPrice");
  label.SetText(price.ToDisplayString());
  if (isPerfect) label.SetColor(core::Settings().cPerfectFood);
  if (isMythic) label.SetColor(core::Settings().cMythicFood);
}

bool FoodItemCtr::canGet() const { return guest_->canWaiterGet(); }

void FoodItemCtr::Serve(CharacterType server, float serverFactor) {
  // price_ stays as it was set; the server's factor and the gold guest bonus enter the payment
  // here, and the effect shows the same sum that is added to the gold.
  const Long3 payment = Payment(price_, serverFactor, guest_->isGoldGuest());
  FloorEffects::ShowEffPayment(guest_->GetSeatTable().itemPos(), payment, guest_->BubblesArea());
  DataMgr::SetPlayerGold(DataMgr::PlayerGold() + payment);
  guest_->GiveFood(server, machineId_);
  // Has to stay last, since this component goes with its node and no member may be used
  // afterwards.
  GetNode().DestroyNow();
}

}  // namespace ladle::floor
