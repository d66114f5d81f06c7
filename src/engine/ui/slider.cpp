/*
 * Holds a value from 0 to 1 and shows it through the anchors of the fill and handle. Presses and
 * drags both end in SetValue, which clamps, redraws and raises onChanged if the value differs.
 */
#include "engine/ui/slider.h"

#include <cmath>
#include <utility>

#include "engine/view/view_state.h"

namespace ladle::engine {

void Slider::Load(const Attributes& attributes) {
  Button::Load(attributes);
  value_ = Clamp01(attributes.Float("value"));
  minFill_ = attributes.Float("minFill");
}

void Slider::CopyFrom(const Component& original, const CloneMap& clones) {
  Button::CopyFrom(original, clones);
  value_ = static_cast<const Slider&>(original).value_;
}

void Slider::Bind() {
  fill_ = Find("fill");
  handle_ = GetNode().TryFind("handle");
  // Loading sets only the flag; passing it through the setter makes the area hittable or not to
  // match.
  SetInteractable(IsInteractable());
  ShowValue();
}

void Slider::SetInteractable(bool interactable) {
  Button::SetInteractable(interactable);
  // A mere progress bar must not take the taps of the button that it lies on.
  SetHittable(interactable);
}

void Slider::SetValue(float value) {
  value = std::isnan(value) ? 0 : Clamp01(value);
  if (std::exchange(value_, value) == value) return;
  ShowValue();
  onChanged.Raise(value);
}

void Slider::ShowValue() const {
  // Hidden at 0, as minFill would otherwise still show a stub.
  fill_->SetActive(value_ > 0);
  fill_->SetAnchors({{0, 0}, {std::max(value_, minFill_), 1}});
  if (handle_) handle_->SetAnchors({{value_, 0.5f}, {value_, 0.5f}});
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  if (IsInteractable()) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect bar = ToScreen(GetNode()).Bounds(GetNode().LocalRect());
  // On a bar from 100 to 300, a pointer at 150 gives 0.25. A bar without width can give NaN, which
  // SetValue turns into 0.
  SetValue((event.position.x - bar.min.x) / bar.Width());
}

}  // namespace ladle::engine
