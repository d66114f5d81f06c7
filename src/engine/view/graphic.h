// A component that is drawn, or that the pointer can hit, or both.
#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/scene/node.h"

namespace ladle::engine {

class Painter;

// Attributes: color, hit. A subclass's Load and CopyFrom call these.
class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  // Whether the pointer stops here rather than passing to what lies behind.
  bool IsHittable() const { return hittable_; }
  void SetHittable(bool hittable) { hittable_ = hittable; }

  // The painter's frame in which it was last drawn whole; 0 for none.
  std::uint64_t ShownFrame() const { return shownFrame_; }
  void SetShownFrame(std::uint64_t frame) { shownFrame_ = frame; }

  // Both in its node's own space.
  virtual void Draw(Painter& /*painter*/) {}
  virtual bool Contains(Vec2 point) const { return GetNode().LocalRect().Contains(point); }

  void Shape(ViewState& view) override;

 protected:
  void Load(const Attributes& attributes) override;
  void CopyFrom(const Component& original, const CloneMap& clones) override;

 private:
  Color color_ = kWhite;
  bool hittable_ = false;
  std::uint64_t shownFrame_ = 0;
};

}  // namespace ladle::engine
