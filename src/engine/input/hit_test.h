// Finds what the pointer is on.
#pragma once

#include <span>

#include "engine/scene/node.h"
#include "engine/view/view_state.h"

namespace ladle::engine {

// The frontmost hittable graphic's node at a point in screen space, or none.
Node* HitTest(Vec2 point);
Node* HitTest(Vec2 point, std::span<const DrawItem> items);

// The nearest running component on or above `node` that is a Target and that `accepts` takes.
template <class Target, class Accepts>
Component* NearestTarget(const Node* node, Accepts accepts) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      auto* target = dynamic_cast<Target*>(component.get());
      if (target && component->IsActiveAndEnabled() && accepts(*target)) return component.get();
    }
  }
  return nullptr;
}

template <class Target>
Component* NearestTarget(const Node* node) {
  return NearestTarget<Target>(node, [](const Target&) { return true; });
}

}  // namespace ladle::engine
