/*
 * Settles a column count for a given width, then derives both the measured size and each child's
 * cell from it, so the two agree when the widths do. Children that are not laid out take no cell.
 */
#include "engine/ui/grid.h"

#include <algorithm>

namespace ladle::engine {

void Grid::Load(const Attributes& attributes) {
  cell_ = attributes.Vector("cell", cell_);
  gap_ = attributes.Vector("gap");
  padding_ = attributes.Edges("padding");
  columns_ = attributes.Int("columns");
}

void Grid::SetPadding(const Insets& padding) {
  padding_ = padding;
  GetNode().InvalidateLayout();
}

int Grid::Count() const {
  return static_cast<int>(std::ranges::count_if(GetNode().Children(), &Node::IsLaidOut));
}

int Grid::ColumnsWithin(float width) const {
  if (columns_ > 0) return columns_;
  constexpr float kRounding = 0.01f;
  // A row of n cells has n - 1 gaps, hence the extra gap: with cells of 100, gaps of 10 and 320
  // inside the padding, 330 / 110 gives 3.
  const float fitting = (width - padding_.Total().x + gap_.x + kRounding) / (cell_.x + gap_.x);
  // Capped by the child count before the cast, since a huge width would not fit an int.
  return std::max(static_cast<int>(std::min(fitting, static_cast<float>(Count()))), 1);
}

std::optional<Vec2> Grid::Measure(float maxWidth) {
  if (Count() == 0) return padding_.Total();
  const int columns = ColumnsWithin(maxWidth);
  const int rows = (Count() + columns - 1) / columns;
  return (cell_ + gap_) * Vec2{static_cast<float>(columns), static_cast<float>(rows)} - gap_ +
         padding_.Total();
}

void Grid::Arrange(const Rect& area) {
  const int columns = ColumnsWithin(area.Width());
  // Y points up, so this is the lower left corner of the top left cell.
  const Vec2 first = area.Inset(padding_).At({0, 1}) - Vec2{0, cell_.y};
  int index = 0;
  for (const auto& child : GetNode().Children()) {
    if (!child->IsLaidOut()) continue;
    const auto [row, column] = std::div(index++, columns);
    const Vec2 corner = first + (cell_ + gap_) * Vec2{static_cast<float>(column), static_cast<float>(-row)};
    Place(*child, {corner, corner + cell_});
  }
}

}  // namespace ladle::engine
