// The angler's line: it hangs straight down from the rod's tip, wherever the rod is as the angler waits,
// casts and pulls, into the sea to a fixed depth.
#pragma once

#include <string>

#include "engine/math/vec2.h"
#include "engine/scene/component.h"

namespace ladle::engine {
class Rig;
}

namespace ladle::events {

// On the line's picture, a sibling of the angler. Attributes: rig (the angler's node), rod (the rig's slot
// that holds the rod), tip (the rod's tip in its drawing, design pixels, y down), depth (the line's end, a
// fraction of the parent's height from its bottom). The picture keeps its width.
class FishingLine : public engine::Component {
 protected:
  void Load(const engine::Attributes& attributes) override;
  void OnStart() override;
  void LateUpdate() override;

 private:
  std::string rigName_;
  std::string slot_;
  engine::Vec2 tip_;
  float depth_ = 0;
  engine::Rig* rig_ = nullptr;
};

}  // namespace ladle::events
