// A value from 0 to 1 that is shown along a bar, and may be dragged.
#pragma once

#include "base/signal.h"
#include "engine/ui/button.h"

namespace ladle::engine {

// Its descendant "fill" spans that much of its parent, and "handle", if there is one, sits at the end.
// Attributes: value; minFill, the least share that a fill with round ends can be drawn at.
class Slider : public Button, public DragTarget {
 public:
  base::Signal<float> onChanged;

  float Value() const { return value_; }
  void SetValue(float value);
  void SetInteractable(bool interactable) override;

  void OnPointerDown(const PointerEvent& event) override;
  bool WantsDrag(Vec2) const override { return IsInteractable(); }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void Load(const Attributes& attributes) override;
  void CopyFrom(const Component& original, const CloneMap& clones) override;
  void Bind() override;

 private:
  void ShowValue() const;

  float value_ = 0;
  float minFill_ = 0;
  Handle<Node> fill_;
  Handle<Node> handle_;
};

}  // namespace ladle::engine
