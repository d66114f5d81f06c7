// Keeps its object out of sight in adventures, or with `disable` false shows it there. Attribute: disable.
#pragma once

#include "engine/scene/component.h"

namespace ladle::events {

class CheckAdventureMode : public engine::Component {
 protected:
  void Load(const engine::Attributes& attributes) override {
    disable_ = attributes.Bool("disable", disable_);
  }
  void OnEnable() override;

 private:
  bool disable_ = true;
};

}  // namespace ladle::events
