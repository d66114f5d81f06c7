/*
 * Lays children out in a line, using one set of code for rows and columns by indexing vectors with
 * the axis: 0 is x, 1 is y. Measuring and arranging both start from Items, which collects
 * preferred sizes; surplus room is handed out only when arranging.
 */
#include "engine/ui/line_layout.h"

#include <algorithm>

namespace ladle::engine {

void LineLayout::SetGap(float gap) {
  gap_ = gap;
  GetNode().InvalidateLayout();
}

void LineLayout::SetPadding(const Insets& padding) {
  padding_ = padding;
  GetNode().InvalidateLayout();
}

void LineLayout::Load(const Attributes& attributes) {
  using enum Align;
  gap_ = attributes.Float("gap");
  padding_ = attributes.Edges("padding");
  justify_ = attributes.Choice(
      "justify", {{"start", Start}, {"center", Center}, {"end", End}, {"spread", Spread}}, justify_);
  align_ = attributes.Choice(
      "align", {{"start", Start}, {"center", Center}, {"end", End}, {"stretch", Stretch}}, align_);
}

std::vector<LineLayout::Item> LineLayout::Items(float width) const {
  std::vector<Item> items;
  for (const auto& child : GetNode().Children()) {
    if (!child->IsLaidOut()) continue;
    Vec2 size = child->PreferredSize(width);
    if (!child->HasOwnExtent(0)) size.x = std::min(size.x, width);
    items.push_back({child.get(), size});
  }
  // An overfull row shrinks here already, so that Measure sees the heights its children take at
  // their reduced widths.
  if (axis_ == 0 && LengthOf(items) > width) ShareOut(items, width - LengthOf(items));
  return items;
}

float LineLayout::LengthOf(const std::vector<Item>& items) const {
  // Starting one gap short cancels the one after the last item: three items of 50 with gaps of 10
  // give -10 + 3 * 60 = 170.
  float length = items.empty() ? 0 : -gap_;
  for (const Item& item : items) length += item.size[axis_] + gap_;
  return length;
}

// Room that is over or short goes to the children that grow; with none, a shortage is borne by those
// that have no size of their own.
void LineLayout::ShareOut(std::vector<Item>& items, float spare) const {
  const bool anyGrows = std::ranges::any_of(items, [](const Item& item) { return item.node->Grow() > 0; });
  const auto weight = [&](const Item& item) {
    if (anyGrows) return item.node->Grow();
    return spare < 0 && axis_ == 0 && !item.node->HasOwnExtent(0) ? item.size.x : 0;
  };
  // Summed before any size changes, because in a shrinking row the weights are the sizes
  // themselves. A shortage of 60 over widths 100 and 200 takes 20 and 40.
  float total = 0;
  for (const Item& item : items) total += weight(item);
  for (Item& item : items) {
    if (weight(item) == 0) continue;
    item.size[axis_] = std::max(item.size[axis_] + spare * weight(item) / total, 0.0f);
    // The height may depend on the width, so it is asked for again.
    if (axis_ == 0) item.size.y = item.node->PreferredSize(item.size.x).y;
  }
}

std::optional<Vec2> LineLayout::Measure(float maxWidth) {
  const std::vector<Item> items = Items(maxWidth - padding_.Total().x);
  const int across = 1 - axis_;
  Vec2 size;
  size[axis_] = LengthOf(items);
  for (const Item& item : items) size[across] = std::max(size[across], item.size[across]);
  return size + padding_.Total();
}

// The share of the spare room that comes first.
float LineLayout::Lead(Align align) {
  if (align == Align::Start || align == Align::Spread) return 0;
  return align == Align::End ? 1 : 0.5f;
}

void LineLayout::Arrange(const Rect& area) {
  const Rect inner = area.Inset(padding_);
  const Vec2 room = inner.Size();
  const int across = 1 - axis_;
  std::vector<Item> items = Items(room.x);
  ShareOut(items, room[axis_] - LengthOf(items));

  const float spare = room[axis_] - LengthOf(items);
  // Three items with a gap of 10 and 40 to spare end up 30 apart. A single item has no gap to
  // widen and stays at the start.
  const float gap = justify_ == Align::Spread && items.size() > 1 ? gap_ + spare / (items.size() - 1) : gap_;
  Vec2 fromTopLeft;
  fromTopLeft[axis_] = spare * Lead(justify_);
  for (auto& [node, size] : items) {
    if (align_ == Align::Stretch && !node->HasOwnExtent(across)) size[across] = room[across];
    fromTopLeft[across] = (room[across] - size[across]) * Lead(align_);
    // Offsets run down from the top while y points up, so the item's height is subtracted too, to
    // reach its lower corner.
    const Vec2 corner{inner.min.x + fromTopLeft.x, inner.max.y - fromTopLeft.y - size.y};
    Place(*node, {corner, corner + size});
    fromTopLeft[axis_] += size[axis_] + gap;
  }
}

}  // namespace ladle::engine
