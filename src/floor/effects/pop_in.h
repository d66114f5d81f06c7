// How things appear on the floor.
#pragma once

#include "engine/tween/motions.h"
#include "floor/names.h"

namespace ladle::floor {

// Shows a node, and springs it from nothing to its full size.
inline void PopIn(Node& node, float seconds) {
  constexpr float kSpeck = 0.1f;
  engine::KillTweens(node);
  node.SetActive(true);
  node.SetScale(kSpeck);
  engine::ScaleTo(node, 1.0f, seconds).SetEase(engine::Ease::OutBack);
}

// Scales a node to `scale` and back.
inline void Pulse(Node& node, float scale, float seconds) {
  engine::KillTweens(node);
  node.SetScale(1.0f);
  engine::ScaleTo(node, scale, seconds).SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace ladle::floor
