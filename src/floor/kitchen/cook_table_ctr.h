// One station of a food machine, at which a cook works. That of a self-making machine grows its dish by
// itself, and a cook only empties it.
#pragma once

#include <optional>
#include <string_view>

#include "floor/actors/actor_codes.h"
#include "floor/actors/facing.h"
#include "floor/names.h"

namespace ladle::engine {
class Rig;
}

namespace ladle::floor {

class GuestBase;
class MachineCtr;
class ProgressRing;

class CookTableCtr : public engine::Component {
 public:
  // One that is not open from the start will come in a box.
  void SetData(MachineCtr& machine, std::string_view rig, std::string_view skin, bool isOpen);
  void ShowMachine(bool isShow);
  bool IsBoxed() const { return isShown_ && !isUnlock_; }
  bool IsInUse() const { return isShown_ && isUnlock_; }
  void ClickActivityMachine();

  MachineCtr& machine() const { return *machine_; }
  Vec2 cookingPos() const { return cookingPos_; }
  Facing CookingFacing() const { return cookingFacing_; }
  // Where its effects appear.
  Vec2 GetMachinePos() const;

  // Unwrapped, not claimed and not growing.
  bool IsFree() const { return isUnlock_ && !guest_ && !growth_; }
  // It is claimed for a guest's dish until `EndWork`.
  void Claim(GuestBase& guest);
  const Handle<GuestBase>& guestCtr() const { return guest_; }
  void StartWork();
  // The next dish of a self-making station grows by the skills of the cook who emptied it.
  void EndWork(CharacterType cook);

 protected:
  void Load(const Attributes& attributes) override;
  void Bind() override;
  void Update() override;

 private:
  struct Growth {
    float seconds = 0;
    float pace = 1;
  };

  void ResetGrowState(CharacterType cook);

  MachineCtr* machine_ = nullptr;
  engine::Rig* rig_ = nullptr;
  ProgressRing* ring_ = nullptr;
  Vec2 cookingPos_;
  Facing cookingFacing_;
  bool isShown_ = false;
  bool isUnlock_ = false;
  Handle<GuestBase> guest_;
  std::optional<Growth> growth_;
};

}  // namespace ladle::floor
