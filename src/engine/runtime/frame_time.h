// The two clocks of the frame loop: real seconds, and seconds stretched by the time scale.
#pragma once

#include <algorithm>
#include <cstdint>

namespace ladle::engine {

class FrameTime {
 public:
  static constexpr float kMaxScale = 30;

  float Delta() const { return delta_; }
  float RealDelta() const { return realDelta_; }
  double Now() const { return now_; }
  double RealNow() const { return realNow_; }
  std::int64_t Frame() const { return frame_; }

  float Scale() const { return scale_; }
  void SetScale(float scale) { scale_ = std::clamp(scale, 0.0f, kMaxScale); }

  void Advance(double realSeconds) {
    ++frame_;
    realDelta_ = static_cast<float>(realSeconds);
    delta_ = realDelta_ * scale_;
    realNow_ += realSeconds;
    now_ += realSeconds * scale_;
  }

  // Real time that passed while no frames ran.
  void Skip(double realSeconds) { realNow_ += realSeconds; }

 private:
  float scale_ = 1;
  float delta_ = 0;
  float realDelta_ = 0;
  double now_ = 0;
  double realNow_ = 0;
  std::int64_t frame_ = 0;
};

// The running game's.
FrameTime& Time();

}  // namespace ladle::engine
