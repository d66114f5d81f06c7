// Tells the player by a toast that the game cannot be saved: when writes begin to fail, and again every few
// minutes for as long as they go on. The store keeps what it has and tries again by itself, so nothing is
// said when saving works again.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace ladle::shell {

class SaveWarningCtr : public engine::Component {
 protected:
  void Update() override;

 private:
  // The real time at which the player was last told; empty while saving works.
  std::optional<double> toldAt_;
};

}  // namespace ladle::shell
