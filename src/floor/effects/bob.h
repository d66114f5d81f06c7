// Floats its node up and down, so that it catches the eye. Attribute: bob (how far).
#pragma once

#include <cmath>

#include "engine/runtime/frame_time.h"
#include "floor/names.h"

namespace ladle::floor {

class Bob : public engine::Component {
 protected:
  void Load(const Attributes& attributes) override {
    rest_ = attributes.Vector("pos");
    height_ = attributes.Float("bob");
  }

  void Update() override {
    constexpr double kRadiansPerSecond = 4;
    const auto lift = static_cast<float>(std::abs(std::sin(engine::Time().RealNow() * kRadiansPerSecond)));
    GetNode().SetAnchoredPosition(rest_ + Vec2{0, height_ * lift});
  }

 private:
  Vec2 rest_;
  float height_ = 0;
};

}  // namespace ladle::floor
