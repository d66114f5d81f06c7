/*
 * Walks the draw items from the last to the first, so that of several graphics under the point the
 * one drawn last wins.
 */
#include "engine/input/hit_test.h"

#include "engine/view/graphic.h"

namespace ladle::engine {

Node* HitTest(Vec2 point) { return HitTest(point, CollectDrawItems()); }

Node* HitTest(Vec2 point, std::span<const DrawItem> items) {
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (!item->takesInput || !item->graphic->IsHittable() || !item->clip.Contains(point)) continue;
    // The point is taken into the graphic's own space. A flattened graphic is passed over, as its
    // inverse would send every point to zero.
    if (item->toScreen.Determinant() != 0 && item->graphic->Contains(item->toScreen.Inverse().Apply(point))) {
      return &item->graphic->GetNode();
    }
  }
  return nullptr;
}

}  // namespace ladle::engine
