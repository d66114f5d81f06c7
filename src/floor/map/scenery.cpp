#include "floor/map/scenery.h"

#include "engine/math/screen.h"
#include "engine/view/view_state.h"
#include "floor/actors/regions.h"

namespace ladle::floor {

void Scenery::Load(const Attributes& attributes) {
  layer_ = attributes.Choice("layer", {{"ground", Layer::Ground}, {"things", Layer::Things}, {"roof", Layer::Roof}}, layer_);
}

void Scenery::Shape(engine::ViewState& view) {
  view.BeginLayer({.order = static_cast<int>(layer_), .height = layer_ == Layer::Ground ? 0 : view.toWorld.origin.y});
}

void Ground::Load(const Attributes& attributes) {
  Scenery::Load(attributes);
  area_ = ReadArea(attributes, "area");
}

void Ground::Bind() {
  Node& picture = Find("picture");
  picture.SetSize(area_.Size() * engine::kPixelsPerUnit);
  picture.SetPosition(area_.Center());
}

}  // namespace ladle::floor
