/*
 * Fills the two pet slots from the equipped records at start and after each change or merge, and
 * answers for the pets as a group. Skill refreshes, sums, searches and resets all go through one
 * filter on active nodes, so a pet that a null record took off the floor drops out while the array
 * stays as it is.
 */
#include "floor/staff/pet_team.h"

#include <ranges>

#include "core/records/bean_equip.h"
#include "floor/staff/pet_ctr.h"
#include "floor/staff/player_ctr.h"
#include "floor/staff/staff_roster.h"

namespace ladle::floor {

// The return type is deduced, so this body must stand above its first use.
auto PetTeam::OnTheFloor() const {
  return pets_ | std::views::filter([](const PetCtr* pet) { return pet->GetNode().IsActive(); });
}

void PetTeam::Bind() { pets_ = {&Find<PetCtr>("myPet1"), &Find<PetCtr>("myPet2")}; }

void PetTeam::OnStart() {
  InitPet();
  for (const ChangeNotifys kind : {ChangeNotifys::PetChange, ChangeNotifys::PetMerge}) {
    Keep(ChangeNotify::Subscribe(kind, [this] { InitPet(); }));
  }
  Keep(ChangeNotify::Subscribe(ChangeNotifys::UpdatePetSkill, [this] {
    for (PetCtr* pet : OnTheFloor()) pet->InitSkill();
  }));
}

void PetTeam::InitPet() {
  const PlayerCtr& owner = GetNode().Get<StaffRoster>()->myPlayer();
  pets_[0]->SetData(DataMgr::beanEquip().GetEquipPet1(), owner);
  pets_[1]->SetData(DataMgr::beanEquip().GetEquipPet2(), owner);
}

PetBonus PetTeam::Bonus() const {
  PetBonus bonus;
  for (const PetCtr* pet : OnTheFloor()) bonus += pet->Bonus();
  return bonus;
}

PetCtr* PetTeam::GetPet() const {
  for (PetCtr* pet : OnTheFloor()) {
    if (!pet->IsBusy()) return pet;
  }
  return nullptr;
}

void PetTeam::ResetPetPos() {
  for (PetCtr* pet : OnTheFloor()) pet->ResetPetPos();
}

}  // namespace ladle::floor
