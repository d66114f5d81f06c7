// A graphic that shows art at the size it was drawn, round its node's pivot, in the world or in the UI.
// It draws in design pixels wherever it stands. Attribute: flip.
#pragma once

#include "engine/view/graphic.h"

namespace ladle::engine {

class Artwork : public Graphic {
 public:
  // Mirrored left to right. The node and its children are not.
  bool IsFlipped() const { return flipped_; }
  void SetFlipped(bool flipped) { flipped_ = flipped; }
  bool IsGrey() const { return grey_; }
  void SetGrey(bool grey) { grey_ = grey; }

  void Shape(ViewState& view) override;
  bool Contains(Vec2 point) const override { return Graphic::Contains(point * toNode_); }

 protected:
  void Load(const Attributes& attributes) override;
  void CopyFrom(const Component& original, const CloneMap& clones) override;

 private:
  bool flipped_ = false;
  bool grey_ = false;
  Vec2 toNode_{1, 1};
};

}  // namespace ladle::engine
