// The curves that shape a motion.
#pragma once

namespace ladle::engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InExpo,
  OutExpo,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

// Exactly 0 up to t = 0 and exactly 1 from t = 1; in between some curves overshoot.
float Eased(Ease ease, float t);

}  // namespace ladle::engine
