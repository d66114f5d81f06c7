// A food machine on the floor: its lock, its level pill and its stations. Its bubbles are the HUD's, which
// calls the three purchases here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "floor/actors/actor_codes.h"
#include "floor/names.h"
#include "floor/rules/machine_rules.h"

namespace ladle::floor {

class CookTableCtr;

class MachineCtr : public engine::Component {
 public:
  int groupId() const { return groupId_; }
  bool isSelfMake() const { return isSelfMake_; }
  int Level() const;
  const std::string& FoodIcon() const;
  // With `isIncome`, the time that a dish takes in all; without, the part of it that takes a cook.
  float GetCookingTime(bool isIncome) const;

  const std::vector<CookTableCtr*>& cookTableCtrs() const { return cookTableCtrs_; }
  // A station at which such a cook can start now, or null.
  CookTableCtr* FreeTable(PlayerType cook) const;

  // These ask for the bubble.
  void ClickShowUnlock();
  void ClickShowUpgrade();
  // In the world: the point at which the bubble's tail ends.
  Vec2 BubblePos() const;
  // In the world: where its level pill stands, if it shows one.
  std::optional<Vec2> PillPos() const;
  // The price tag and the mark that says "affordable" are hidden while the bubble is open.
  void SetBubbleOpen(bool isOpen);

  // A purchase that the rules refuse changes nothing.
  bool ClickUnlock();
  std::optional<MachineUpgrade> ClickUpgrade();
  void DebugClickUpgradeMax() { DebugUpgradeMachineToMax(groupId_); }

  void RefreshMachineState();
  // Its crate stands at its first station, waiting to be tapped.
  bool IsLockShown() const;

 protected:
  void Load(const Attributes& attributes) override;
  void Bind() override;
  void OnStart() override;

 private:
  void OnDataModifyHandleSingle(ChangeNotifys kind);
  void RefreshUnlockState();
  void RefreshPill(int stations);
  void RefreshCanUpgradeMark();

  int groupId_ = 0;
  bool isSelfMake_ = false;
  PlayerType cookType_ = PlayerType::Waiter;
  std::string rig_;
  std::string skin_;
  std::optional<Vec2> pillPos_;
  std::vector<CookTableCtr*> cookTableCtrs_;
  Node* objLock_ = nullptr;
  Node* objUnlock_ = nullptr;
  Node* canUnlockMark_ = nullptr;
  Node* canUpgradeMark_ = nullptr;
  bool isBubbleOpen_ = false;
};

}  // namespace ladle::floor
