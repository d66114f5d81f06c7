/*
 * Flips a state on click and shows it through the nodes "on" and "off". Within a group, switching
 * one toggle on switches the others off.
 */
#include "engine/ui/toggle.h"

#include <utility>

namespace ladle::engine {

void Toggle::Load(const Attributes& attributes) {
  Button::Load(attributes);
  on_ = attributes.Bool("on");
}

void Toggle::CopyFrom(const Component& original, const CloneMap& clones) {
  Button::CopyFrom(original, clones);
  on_ = static_cast<const Toggle&>(original).on_;
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  // In a group a click can only switch on, so the chosen toggle stays chosen.
  if (IsInteractable()) SetOn(!on_ || GetNode().GetInParents<ToggleGroup>());
  Button::OnPointerClick(event);
}

void Toggle::Set(bool on, bool notify) {
  if (std::exchange(on_, on) == on) return;
  ShowState();
  if (const auto* group = GetNode().GetInParents<ToggleGroup>(); group && on) {
    for (Toggle* other : group->GetNode().GetAll<Toggle>()) {
      // Toggles of a nested group are left alone. Set(false) skips this branch, so the recursion
      // ends there, and the others report before this one does.
      if (other != this && other->GetNode().GetInParents<ToggleGroup>() == group) other->Set(false, notify);
    }
  }
  if (notify) onChanged.Raise(on);
}

void Toggle::ShowState() const {
  if (Node* look = GetNode().TryFind("on")) look->SetActive(on_);
  if (Node* look = GetNode().TryFind("off")) look->SetActive(!on_);
}

}  // namespace ladle::engine
