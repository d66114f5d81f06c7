// One reward of the shared code list in a row: its picture and count, and what its grant shows. The rows of
// passes, event tasks, the summer and clubs carry these slots; the grant itself is a rule of the core.
#pragma once

#include "core/rewards/reward_slot.h"
#include "shell/windows/view.h"

namespace ladle::inventory {

// Attributes: autoOpenBox, false to store box rewards rather than open one at once.
class RewardBase : public shell::View {
 public:
  virtual void SetData(core::RewardType type, double value);
  // Redraws a gold reward, which follows the investor's reward as the restaurant grows.
  virtual void UpdateHud();
  // Shows or hides the count.
  void SetTextEnable(bool isEnable) const { SetShown("goReward/tValue", isEnable); }
  void SetAutoOpenBox(bool isAuto) { slot_.isAutoOpenBox = isAuto; }

  const core::RewardSlot& Slot() const { return slot_; }
  // The investor's reward, of which a gold reward is a multiple.
  static core::Long3 InvestorProfit();

  // Grants the reward, for an owner whose claim has no rule of its own, then shows it.
  core::RewardGrant GetReward();
  // What a grant shows: icons that fly from the slot, and a sound.
  virtual void ShowGrant(const core::RewardGrant& grant) const;

 protected:
  void Load(const engine::Attributes& attributes) override;
  void Bind() override;

 private:
  void ShowEquip(int equipId);
  void Click_ShowEquip();
  void Click_ShowEquipPreInfo();
  void Click_Help();
  void Click_PetEgg();
  void ShowButtons();

  core::RewardSlot slot_{.type = static_cast<core::RewardType>(-1)};
  int equipId_ = -1;
};

}  // namespace ladle::inventory
