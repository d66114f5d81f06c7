// Has the player's figure look at what it holds, every few seconds.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace ladle::shell {

// Its node has the Rig. Attributes: animIdle, animLook.
class PlayerLookHandCtr : public engine::Component {
 protected:
  void Load(const engine::Attributes& attributes) override;
  void OnStart() override;
  void Update() override;

 private:
  void Look();
  void DrawNextLook();

  std::string animIdle_ = "idle";
  std::string animLook_ = "look";
  float times_ = 0;
};

}  // namespace ladle::shell
