// Components that decide how a whole subtree is shown. Each affects the components that follow it on
// its own node, and all below.
#pragma once

#include "engine/scene/node.h"

namespace ladle::engine {

// Draws its subtree as one thing: behind those of a higher order and, in the world, behind those of its
// order that stand lower. A group inside another is sorted by itself. Attribute: order.
class SortingGroup : public Component {
 public:
  int Order() const { return order_; }
  void SetOrder(int order) { order_ = order; }

  void Shape(ViewState& view) override;

 protected:
  void Load(const Attributes& attributes) override { order_ = attributes.Int("order"); }
  void CopyFrom(const Component& original, const CloneMap& clones) override;

 private:
  int order_ = 0;
};

// The root of a piece of UI: its node is the screen, in screen space, in front of the world.
class Canvas : public SortingGroup {
 public:
  void Shape(ViewState& view) override;

 protected:
  void Bind() override;
};

// Fades its subtree, or lets the pointer pass through it. Attributes: alpha, takesInput.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  bool TakesInput() const { return takesInput_; }
  void SetTakesInput(bool takesInput) { takesInput_ = takesInput; }

  void Shape(ViewState& view) override;

 protected:
  void Load(const Attributes& attributes) override;
  void CopyFrom(const Component& original, const CloneMap& clones) override;

 private:
  float alpha_ = 1;
  bool takesInput_ = true;
};

// Shows, and lets the pointer hit, only what lies within its node's rectangle.
class Clip : public Component {
 public:
  void Shape(ViewState& view) override;
};

}  // namespace ladle::engine
