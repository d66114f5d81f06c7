/*
 * Stretches the line's picture each frame from the rod's tip down to a fixed depth, by carrying
 * the tip from the rig's space into that of the line's parent.
 */
#include "events/summer/fishing_line.h"

#include <algorithm>

#include "engine/draw/rig.h"
#include "engine/scene/attributes.h"
#include "engine/scene/node.h"

namespace ladle::events {

void FishingLine::Load(const engine::Attributes& attributes) {
  rigName_ = attributes.Text("rig");
  slot_ = attributes.Text("rod");
  tip_ = attributes.Vector("tip") * engine::Vec2{1, -1};
  depth_ = attributes.Float("depth");
}

void FishingLine::OnStart() { rig_ = &GetNode().Parent()->Find<engine::Rig>(rigName_); }

void FishingLine::LateUpdate() {
  const std::optional<engine::Vec2> tip = rig_->SlotPoint(slot_, tip_);
  // Without a point for the slot the line keeps its last place and size.
  if (!tip) return;
  engine::Node& line = GetNode();
  engine::Node& parent = *line.Parent();
  const engine::Vec2 top = (parent.ToWorld().Inverse() * rig_->GetNode().ToWorld()).Apply(*tip);
  const engine::Rect sea = parent.LocalRect();
  const float end = sea.min.y + sea.Height() * depth_;
  // The size first: where a node's pivot sits depends on it.
  line.SetPivot({0.5f, 1});
  // A tip at 100 and an end at -150 give a length of 250; a tip below the end gives zero, never a
  // negative size.
  line.SetSize({line.Size().x, std::max(top.y - end, 0.f)});
  line.SetLocalPosition(top);
}

}  // namespace ladle::events
