// Equal cells, filled row by row from the top left.
#pragma once

#include "engine/scene/layout.h"
#include "engine/scene/node.h"

namespace ladle::engine {

// Attributes: cell, gap, padding; columns (by default as many as fit).
class Grid : public Layout {
 public:
  Vec2 Cell() const { return cell_; }
  Vec2 Gap() const { return gap_; }
  const Insets& Padding() const { return padding_; }
  void SetPadding(const Insets& padding);

  std::optional<Vec2> Measure(float maxWidth) override;

 protected:
  void Load(const Attributes& attributes) override;
  void Arrange(const Rect& area) override;

 private:
  int Count() const;
  int ColumnsWithin(float width) const;

  Vec2 cell_{100, 100};
  Vec2 gap_;
  Insets padding_;
  int columns_ = 0;
};

}  // namespace ladle::engine
