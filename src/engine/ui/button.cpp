/*
 * Turns the interactable attribute into the flag that gates the button's signals, and hands its
 * current value on to clones.
 */
#include "engine/ui/button.h"

namespace ladle::engine {

void Button::Load(const Attributes& attributes) {
  HitArea::Load(attributes);
  interactable_ = attributes.Bool("interactable", true);
}

void Button::CopyFrom(const Component& original, const CloneMap& clones) {
  HitArea::CopyFrom(original, clones);
  interactable_ = static_cast<const Button&>(original).interactable_;
}

}  // namespace ladle::engine
