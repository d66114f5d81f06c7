// Runs the special workers' clock, and puts as many of them on the floor as the player's level allows.
// Attribute: specialWorkerPos. A map without it has none.
#pragma once

#include <optional>
#include <vector>

#include "floor/names.h"

namespace ladle::floor {

class PlayerCtr;

class SpecialWaiterMgr : public engine::Component {
 protected:
  void Load(const Attributes& attributes) override;
  void OnStart() override;

 private:
  void CheckWorkerNum();

  std::optional<Vec2> specialWorkerPos_;
  std::vector<PlayerCtr*> workers_;
};

}  // namespace ladle::floor
