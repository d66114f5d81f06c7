/*
 * Draws the parts of a map that take no part in play, from values that Load stores before Shape
 * and Bind use them. Each frame Shape may lean the picture, then opens the layer that decides what
 * it is drawn over. A patch of ground also stretches its child picture over its area.
 */
#include "floor/map/scenery.h"

#include <cmath>

#include "engine/math/screen.h"
#include "engine/runtime/frame_time.h"
#include "engine/view/view_state.h"
#include "floor/actors/regions.h"

namespace ladle::floor {

void Scenery::Load(const Attributes& attributes) {
  layer_ = attributes.Choice(
      "layer", {{"ground", Layer::Ground}, {"things", Layer::Things}, {"roof", Layer::Roof}}, layer_);
  sway_ = attributes.Float("sway");
}

void Scenery::Shape(engine::ViewState& view) {
  // Swaying is only drawn, so that it costs the simulation nothing. Neighbours are out of step.
  if (sway_ != 0) {
    constexpr double kRadiansPerSecond = 1.7;
    const Vec2 feet = view.toWorld.origin;
    const double phase = engine::Time().RealNow() * kRadiansPerSecond + feet.x + feet.y;
    // Shears the picture instead of moving it, so the feet stay put and the top swings. With a
    // sway of 0.1 and a height of 1, the top goes at most 0.1 to either side.
    view.toWorld.yAxis.x += view.toWorld.yAxis.y * sway_ * static_cast<float>(std::sin(phase));
  }
  view.BeginLayer(
      {.order = static_cast<int>(layer_), .height = layer_ == Layer::Ground ? 0 : view.toWorld.origin.y});
}

void Ground::Load(const Attributes& attributes) {
  // Without this call the ground would ignore its layer and sway attributes and sort among the
  // things, the default layer.
  Scenery::Load(attributes);
  area_ = ReadArea(attributes, "area");
}

void Ground::Bind() {
  Node& picture = Find("picture");
  picture.SetSize(area_.Size() * engine::kPixelsPerUnit);
  picture.SetPosition(area_.Center());
}

}  // namespace ladle::floor
