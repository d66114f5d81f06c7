/*
 * Maps linear progress to eased progress through the tweeny curve chosen by `ease`, run from 0 to
 * 1.
 */
#include "engine/tween/ease.h"

#include <tweeny/easing.h>

namespace ladle::engine {

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  using Curves = tweeny::easing;
  // Each curve is an object whose type holds a static `run`, so the argument serves only to pass
  // the type. `OutQuad` at t = 0.5 gives 0.75.
  const auto along = [t]<class Curve>(Curve) { return Curve::run(t, 0.0f, 1.0f); };
  // clang-format off
  switch (ease) {
    case Ease::Linear:     return t;
    case Ease::InSine:     return along(Curves::sinusoidalIn);
    case Ease::OutSine:    return along(Curves::sinusoidalOut);
    case Ease::InOutSine:  return along(Curves::sinusoidalInOut);
    case Ease::InQuad:     return along(Curves::quadraticIn);
    case Ease::OutQuad:    return along(Curves::quadraticOut);
    case Ease::InOutQuad:  return along(Curves::quadraticInOut);
    case Ease::InCubic:    return along(Curves::cubicIn);
    case Ease::OutCubic:   return along(Curves::cubicOut);
    case Ease::InOutCubic: return along(Curves::cubicInOut);
    case Ease::InExpo:     return along(Curves::exponentialIn);
    case Ease::OutExpo:    return along(Curves::exponentialOut);
    // The back curves leave the range: `InBack` is about -0.09 at t = 0.5, so whatever receives
    // the result must accept such values.
    case Ease::InBack:     return along(Curves::backIn);
    case Ease::OutBack:    return along(Curves::backOut);
    case Ease::InOutBack:  return along(Curves::backInOut);
    case Ease::OutBounce:  return along(Curves::bounceOut);
    case Ease::OutElastic: return along(Curves::elasticOut);
  }
  // clang-format on
  return t;
}

}  // namespace ladle::engine
