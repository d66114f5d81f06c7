// Relays presses and clicks on a node that is not a button. Something on or below it must be hittable.
#pragma once

#include "base/signal.h"
#include "engine/input/targets.h"
#include "engine/scene/node.h"

namespace ladle::shell {

class PointerClickListener : public engine::Component, public engine::PointerTarget {
 public:
  // The node's listener, added if it has none.
  static PointerClickListener& Get(engine::Node& node) {
    auto* listener = node.Get<PointerClickListener>();
    return listener ? *listener : node.Add<PointerClickListener>();
  }

  base::Signal<> onClick;
  base::Signal<> onTouchDown;

  void OnPointerDown(const engine::PointerEvent&) override { onTouchDown.Raise(); }
  void OnPointerClick(const engine::PointerEvent&) override { onClick.Raise(); }
};

}  // namespace ladle::shell
