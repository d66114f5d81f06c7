// Hands the taps on any node to whoever listens, for tutorial objects that are not buttons.
#pragma once

#include "base/signal.h"
#include "engine/input/targets.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace ladle::hud {

class EventTriggerListener : public engine::Component, public engine::PointerTarget {
 public:
  base::Signal<engine::Node&> onPointerClick;

  // Adds one to a node that has none.
  static EventTriggerListener& GetListener(engine::Node& node) {
    auto* listener = node.Get<EventTriggerListener>();
    return listener ? *listener : node.Add<EventTriggerListener>();
  }

  void OnPointerClick(const engine::PointerEvent& /*event*/) override { onPointerClick.Raise(GetNode()); }
};

}  // namespace ladle::hud
