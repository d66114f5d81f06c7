// The tutorial's pointer beside a button. It nods towards its node's origin.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/motions.h"

namespace ladle::hud {

class GuideArrow : public engine::Component {
 protected:
  void OnCreate() override {
    constexpr engine::Vec2 kReach{0, 26};
    constexpr float kSeconds = 0.45f;
    engine::AnchoredMoveTo(GetNode().Child(0), kReach, kSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::kForever, engine::LoopType::Yoyo);
  }
};

}  // namespace ladle::hud
