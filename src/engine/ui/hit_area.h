// Areas that the pointer can hit though nothing is drawn.
#pragma once

#include <vector>

#include "engine/view/graphic.h"

namespace ladle::engine {

// Its node's rectangle, or the outline given by the attribute polygon.
class HitArea : public Graphic {
 public:
  HitArea() { SetHittable(true); }

  bool Contains(Vec2 point) const override;

 protected:
  void Load(const Attributes& attributes) override;

 private:
  std::vector<Vec2> polygon_;
};

// Stops the pointer everywhere but over one node, which may move and may be in the world.
class HoleOverlay : public HitArea {
 public:
  void SetHole(Handle<Node> node) { hole_ = std::move(node); }

  bool Contains(Vec2 point) const override;

 protected:
  void CopyFrom(const Component& original, const CloneMap& clones) override;

 private:
  Handle<Node> hole_;
};

}  // namespace ladle::engine
