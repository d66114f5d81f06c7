// Components that dress the first rig on or below their node, on the floor or in a window.
#pragma once

#include "floor/names.h"

namespace ladle::core {
struct BeanHelper;
}

namespace ladle::floor {

// As the player, following every change of sex and equipment.
class PlayerEquipCtr : public engine::Component {
 public:
  void InitSkinData();

 protected:
  void OnCreate() override;
};

// As a helper, or a member of a club.
class HelperEquipCtr : public engine::Component {
 public:
  void SetSkin(const core::BeanHelper& helper);
};

// As the pet in one of the two slots. Attribute: index (0 or 1).
class PlayerPetCtr : public engine::Component {
 public:
  void InitSkinData();

 protected:
  void Load(const Attributes& attributes) override { index_ = attributes.Int("index"); }
  void OnCreate() override;

 private:
  int index_ = 0;
};

}  // namespace ladle::floor
