#include "playtest/sight.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/input/hit_test.h"
#include "engine/input/targets.h"
#include "engine/ui/button.h"

namespace ladle::playtest {
namespace {

using engine::DrawItem;
using engine::Node;
using engine::Rect;
using engine::Vec2;

// A graphic without a rectangle, such as a figure, is taken to be about this large round its feet.
constexpr Rect kArtworkExtent{{-40, -10}, {40, 70}};

// The part of the screen that it may cover.
Rect Extent(const DrawItem& item) {
  const Node& node = item.graphic->GetNode();
  const Rect own = node.LocalRect();
  const Rect bounds =
      own.IsEmpty() ? item.toScreen.Bounds(kArtworkExtent) : engine::ToScreen(node).Bounds(own);
  return bounds.Intersection(item.clip);
}

bool Shows(const DrawItem& item) { return item.alpha > 0 && !Extent(item).IsEmpty(); }

// A press reaches a node if it lands within it, or on the button that it is part of.
bool Reaches(const Node* hit, const Node& node) {
  if (!hit) return false;
  if (hit->IsWithin(node)) return true;
  const engine::Component* target = engine::NearestTarget<engine::PointerTarget>(&node);
  return target && target == engine::NearestTarget<engine::PointerTarget>(hit);
}

// The middle if it will do, else another spot that is free.
template <class Accepts>
std::optional<Vec2> FindPoint(const Rect& area, Accepts accepts) {
  constexpr std::array kFractions{0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};
  if (area.IsEmpty()) return std::nullopt;
  for (const float y : kFractions) {
    for (const float x : kFractions) {
      if (accepts(area.At({x, y}))) return area.At({x, y});
    }
  }
  return std::nullopt;
}

}  // namespace

bool IsNamed(const Node& node, std::string_view name) {
  const std::size_t slash = name.rfind('/');
  if (node.Name() != name.substr(slash + 1)) return false;
  if (slash == name.npos) return true;
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (IsNamed(*above, name.substr(0, slash))) return true;
  }
  return false;
}

bool EndsTheRun(const Node& node) {
  constexpr std::array kForbidden{"QuitWindow/btConfirm", "btConfirmDelete", "btDeleteSave"};
  return std::ranges::any_of(kForbidden, [&node](const char* name) { return IsNamed(node, name); });
}

std::vector<Node*> Sight::Visible(std::string_view name) const {
  std::vector<Node*> nodes;
  for (const DrawItem& item : items_ | std::views::reverse) {
    for (Node* node = &item.graphic->GetNode(); node; node = node->Parent()) {
      if (IsNamed(*node, name) && !std::ranges::count(nodes, node) && Shows(item)) nodes.push_back(node);
    }
  }
  return nodes;
}

std::optional<Vec2> Sight::PointOn(const Node& node) const {
  const auto reaches = [&](Vec2 point) { return Reaches(engine::HitTest(point, items_), node); };
  for (const DrawItem& item : items_) {
    const Node& owner = item.graphic->GetNode();
    if (!owner.IsWithin(node)) continue;
    // A press on the thing itself comes before one on a button inside it.
    const auto reachesItself = [&](Vec2 point) { return engine::HitTest(point, items_) == &owner; };
    if (const auto point = item.graphic->IsHittable() ? FindPoint(Extent(item), reachesItself) : std::nullopt)
      return point;
    if (const auto point = FindPoint(Extent(item), reaches)) return point;
  }
  return std::nullopt;
}

std::optional<Vec2> Sight::PointOn(std::string_view name) const {
  // Of several alike, such as the rows of a list, the first.
  const std::vector<Node*> nodes = Visible(name);
  for (const Node* node : nodes | std::views::reverse) {
    if (const auto point = PointOn(*node)) return point;
  }
  return std::nullopt;
}

std::vector<Sight::Tappable> Sight::Tappables() const {
  std::vector<Tappable> found;
  for (const DrawItem& item : items_) {
    if (!item.graphic->IsHittable() || !Shows(item)) continue;
    engine::Component* target = engine::NearestTarget<engine::PointerTarget>(&item.graphic->GetNode());
    const auto* button = dynamic_cast<engine::Button*>(target);
    if (!target || (button && !button->IsInteractable())) continue;
    if (std::ranges::count(found, &target->GetNode(), &Tappable::node)) continue;
    const auto point = FindPoint(Extent(item), [&](Vec2 candidate) {
      return engine::NearestTarget<engine::PointerTarget>(engine::HitTest(candidate, items_)) == target;
    });
    if (point) found.push_back({&target->GetNode(), *point});
  }
  return found;
}

std::vector<engine::Label*> Sight::Labels() const {
  std::vector<engine::Label*> labels;
  for (const DrawItem& item : items_) {
    auto* label = dynamic_cast<engine::Label*>(item.graphic);
    if (label && label->Alpha() > 0 && Shows(item)) labels.push_back(label);
  }
  return labels;
}

}  // namespace ladle::playtest
