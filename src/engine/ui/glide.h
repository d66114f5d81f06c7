// The momentum of something dragged, which carries it on after the pointer lets go.
#pragma once

#include <cmath>
#include <utility>

#include "engine/math/vec2.h"

namespace ladle::engine {

class Glide {
 public:
  bool IsHeld() const { return held_; }

  void Grab() {
    held_ = true;
    pulled_ = velocity_ = {};
  }
  void Pull(Vec2 distance) { pulled_ += distance; }
  void LetGo() { held_ = false; }
  void Stop() { velocity_ = {}; }

  // Call once a frame. Gives how far it glides; while it is held it only learns the speed.
  Vec2 Advance(float seconds) {
    if (seconds <= 0) return {};
    if (held_) {
      velocity_ = Lerp(velocity_, std::exchange(pulled_, {}) / seconds, Clamp01(seconds * kResponse));
      return {};
    }
    velocity_ *= std::pow(kKeptEachSecond, seconds);
    if (Length(velocity_) < kRestingSpeed) Stop();
    return velocity_ * seconds;
  }

 private:
  static constexpr float kResponse = 20;
  static constexpr float kKeptEachSecond = 0.04f;
  static constexpr float kRestingSpeed = 10;  // screen pixels a second

  bool held_ = false;
  Vec2 pulled_;
  Vec2 velocity_;
};

}  // namespace ladle::engine
