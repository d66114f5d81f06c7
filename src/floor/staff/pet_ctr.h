// A pet. It follows the avatar and, by its skills, collects tips and delivers the avatar's dishes.
// Attribute: petPos (its place, from the avatar).
#pragma once

#include <functional>

#include "core/records/bean_equip.h"
#include "floor/rules/pet_skills.h"
#include "floor/staff/carrier.h"

namespace ladle::floor {

class PetCtr : public Carrier {
 public:
  // Null takes it off the floor. A dish that it carries is delivered first.
  void SetData(core::EquipItem pet, const PlayerBase& owner);
  void InitSkill();
  void ResetPetPos();

  PetBonus Bonus() const;
  PetState petState() const { return petState_; }

  // Whether it cannot take a dish now.
  bool IsBusy() const;
  void SetGiveGuest(FoodItemCtr& dish);

 protected:
  Routine Behave() override;
  float CurrentSpeed() const override;
  void Load(const Attributes& attributes) override;
  void Update() override;

 private:
  // It drops whatever it was doing.
  void SetState(PetState state);
  Vec2 FollowPoint() const;
  void GiveFood();
  Routine TakeTips();
  // Runs until it stands at the target, which may move.
  Routine Seek(std::function<Vec2()> target);
  Routine TeleportPet();

  const PlayerBase* owner_ = nullptr;
  Vec2 petPos_;
  core::EquipItem beanPet_;
  PetSkills skills_;
  PetState petState_ = PetState::Idle;
  float getTipTimer_ = 0;
};

}  // namespace ladle::floor
