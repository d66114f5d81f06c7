// The two pet slots on the floor, kept in step with what the player has equipped.
#pragma once

#include <array>

#include "floor/names.h"
#include "floor/rules/pet_skills.h"

namespace ladle::floor {

class PetCtr;

class PetTeam : public engine::Component {
 public:
  // One whose slot is empty is inactive.
  const std::array<PetCtr*, 2>& Slots() const { return pets_; }
  PetBonus Bonus() const;
  // The first that can take a dish now, or null.
  PetCtr* GetPet() const;
  // Puts them back beside the avatar.
  void ResetPetPos();

 protected:
  void Bind() override;
  void OnStart() override;

 private:
  void InitPet();
  auto OnTheFloor() const;

  std::array<PetCtr*, 2> pets_{};
};

}  // namespace ladle::floor
