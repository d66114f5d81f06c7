// Rows and columns. A node with one and no size of its own fits its children.
#pragma once

#include <vector>

#include "engine/scene/layout.h"
#include "engine/scene/node.h"

namespace ladle::engine {

// Attributes: gap, padding;
//   justify = start, center (the default), end or spread: along the line;
//   align = start, center, end or stretch: across it. Stretch leaves a child's own size alone.
// On children: grow, ignoreLayout. In a row that is too full, children with no width of their own shrink.
class LineLayout : public Layout {
 public:
  std::optional<Vec2> Measure(float maxWidth) override;
  void SetGap(float gap);
  void SetPadding(const Insets& padding);

 protected:
  enum class Align { Start, Center, End, Stretch, Spread };

  LineLayout(int axis, Align align) : axis_(axis), align_(align) {}

  void Load(const Attributes& attributes) override;
  void Arrange(const Rect& area) override;

 private:
  struct Item {
    Node* node;
    Vec2 size;
  };

  std::vector<Item> Items(float width) const;
  float LengthOf(const std::vector<Item>& items) const;
  void ShareOut(std::vector<Item>& items, float spare) const;
  static float Lead(Align align);

  int axis_;
  Align align_;
  Align justify_ = Align::Center;
  float gap_ = 0;
  Insets padding_;
};

// Left to right, centred across.
class Row : public LineLayout {
 public:
  Row() : LineLayout(0, Align::Center) {}
};

// Top to bottom, stretched across.
class Column : public LineLayout {
 public:
  Column() : LineLayout(1, Align::Stretch) {}
};

}  // namespace ladle::engine
