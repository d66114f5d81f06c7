// Rocks its node to and fro for ever: a pin, a cloud, a boat.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/motions.h"

namespace ladle::progression {

// Attributes: by, the far end of the motion; seconds, for one way.
class Bobbing : public engine::Component {
 protected:
  void Load(const engine::Attributes& attributes) override {
    by_ = attributes.Vector("by", by_);
    seconds_ = attributes.Float("seconds", seconds_);
  }

  void OnCreate() override {
    engine::AnchoredMoveTo(GetNode(), GetNode().AnchoredPosition() + by_, seconds_)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::kForever, engine::LoopType::Yoyo);
  }

 private:
  engine::Vec2 by_{0, 14};
  float seconds_ = 0.6f;
};

}  // namespace ladle::progression
