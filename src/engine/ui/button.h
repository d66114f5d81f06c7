// Something to press. It has no look of its own: that is its node's other components and children.
#pragma once

#include "base/signal.h"
#include "engine/input/targets.h"
#include "engine/ui/hit_area.h"

namespace ladle::engine {

// One that is not interactable still stops the pointer, but raises nothing. Attribute: interactable.
class Button : public HitArea, public PointerTarget {
 public:
  base::Signal<> onDown;
  base::Signal<> onUp;
  base::Signal<> onEnter;
  base::Signal<> onExit;
  base::Signal<> onClick;

  bool IsInteractable() const { return interactable_; }
  virtual void SetInteractable(bool interactable) { interactable_ = interactable; }

  void OnPointerDown(const PointerEvent&) override { RaiseIfInteractable(onDown); }
  void OnPointerUp(const PointerEvent&) override { RaiseIfInteractable(onUp); }
  void OnPointerEnter(const PointerEvent&) override { RaiseIfInteractable(onEnter); }
  void OnPointerExit(const PointerEvent&) override { RaiseIfInteractable(onExit); }
  void OnPointerClick(const PointerEvent&) override { RaiseIfInteractable(onClick); }

 protected:
  void Load(const Attributes& attributes) override;
  void CopyFrom(const Component& original, const CloneMap& clones) override;

 private:
  void RaiseIfInteractable(const base::Signal<>& signal) const {
    if (interactable_) signal.Raise();
  }

  bool interactable_ = true;
};

}  // namespace ladle::engine
