/*
 * Enters the graphic into the view walk as a draw item, and loads and copies its colour and hit
 * flag.
 */
#include "engine/view/graphic.h"

#include "engine/view/view_state.h"

namespace ladle::engine {

void Graphic::Shape(ViewState& view) { view.Add(*this); }

void Graphic::Load(const Attributes& attributes) {
  color_ = attributes.Colour("color", color_);
  hittable_ = attributes.Bool("hit", hittable_);
}

void Graphic::CopyFrom(const Component& original, const CloneMap&) {
  const auto& graphic = static_cast<const Graphic&>(original);
  color_ = graphic.color_;
  // The shown frame is not copied, as the clone has not been drawn yet.
  hittable_ = graphic.hittable_;
}

}  // namespace ladle::engine
