#include "engine/view/view_state.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>

#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "engine/view/camera.h"
#include "engine/view/groups.h"

namespace ladle::engine {

namespace {

// A scale that starts at nothing would ask for an endless zoom; this much is plenty.
constexpr float kLargestRestingZoom = 64;

float RestingZoom(Vec2 scale, Vec2 resting) {
  const float now = std::max(std::abs(scale.x), std::abs(scale.y));
  const float then = std::max(std::abs(resting.x), std::abs(resting.y));
  return now * kLargestRestingZoom > then ? then / now : kLargestRestingZoom;
}

}  // namespace

class ViewState::Collector {
 public:
  // A hidden view walks what is inactive as if it were shown, but for what a layout would place: its
  // place is not known until then.
  void Walk(const Node& node, ViewState view) {
    Enter(node, view);
    for (const auto& child : node.Children()) {
      if (child->IsActive() || (view.isHidden && !child->IsInLayout())) Walk(*child, view);
    }
  }

  // What `node` makes of the view that it inherits, for its children.
  void Enter(const Node& node, ViewState& view) {
    view.toWorld = view.toWorld * node.ToParent();
    view.inPixels = view.inPixels || node.BeginsPixelSpace();
    if (const auto& resting = node.RestingScale()) view.restingZoom *= RestingZoom(node.Scale(), *resting);
    for (const auto& component : node.Components()) {
      if (view.isHidden ? component->IsEnabled() : component->IsActiveAndEnabled()) component->Shape(view);
    }
  }

  std::size_t Count() const { return items_.size(); }

  std::vector<DrawItem> From(std::size_t first) const {
    return {items_.begin() + static_cast<std::ptrdiff_t>(first), items_.end()};
  }

  int AddLayer(const Layer& layer) {
    layers_.push_back(layer);
    return static_cast<int>(layers_.size()) - 1;
  }

  const Layer& LayerAt(int index) const { return layers_[index]; }

  void Add(int layer, const DrawItem& item) {
    const Layer& key = layers_[layer];
    ranks_.emplace_back(key.isUi, key.order, -key.height, layer, static_cast<int>(items_.size()));
    items_.push_back(item);
  }

  std::vector<DrawItem> Sorted() {
    std::ranges::sort(ranks_);
    std::vector<DrawItem> sorted;
    sorted.reserve(items_.size());
    for (const Rank& rank : ranks_) sorted.push_back(items_[std::get<4>(rank)]);
    return sorted;
  }

 private:
  // The layer's key, then the layer's and the item's place in the tree.
  using Rank = std::tuple<bool, int, float, int, int>;

  std::vector<Layer> layers_;
  std::vector<DrawItem> items_;
  std::vector<Rank> ranks_;
};

bool ViewState::IsUi() const { return layer >= 0 && collector->LayerAt(layer).isUi; }

void ViewState::BeginLayer(const Layer& next) { layer = collector->AddLayer(next); }

void ViewState::Add(Graphic& graphic) const {
  // A world graphic outside any group sorts by its own feet.
  const int home = layer >= 0 ? layer : collector->AddLayer({.height = toWorld.origin.y});
  collector->Add(home, {&graphic, ToScreen(), alpha, clip, takesInput, restingZoom});
}

std::vector<DrawItem> CollectDrawItems() {
  ViewState::Collector collector;
  collector.Walk(StageRoot(), {.worldToScreen = WorldToScreen(), .collector = &collector});
  return collector.Sorted();
}

std::vector<DrawItem> CollectHiddenDrawItems(const Node& hidden) {
  std::vector<const Node*> above;
  for (const Node* node = hidden.Parent(); node; node = node->Parent()) above.push_back(node);
  ViewState::Collector collector;
  ViewState view{.worldToScreen = WorldToScreen(), .collector = &collector};
  for (auto node = above.rbegin(); node != above.rend(); ++node) collector.Enter(**node, view);
  const std::size_t first = collector.Count();
  view.isHidden = true;
  collector.Walk(hidden, view);
  return collector.From(first);
}

Affine ToScreen(const Node& node) {
  return node.GetInParents<Canvas>() ? node.ToWorld() : WorldToScreen() * node.ToWorld();
}

}  // namespace ladle::engine
