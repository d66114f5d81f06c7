// One object of a scene: a name, a place, components and children. World and UI use the same nodes.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/affine.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "engine/runtime/handle.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/component.h"

namespace ladle::engine {

class Layout;

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// Which copy stands for which original in a clone.
class CloneMap {
 public:
  // The copy of something inside the cloned subtree; anything outside it stays itself.
  template <class T>
  Handle<T> Remap(const Handle<T>& original) const {
    const auto found = copies_.find(original.Get());
    return found == copies_.end() ? original : Handle<T>(static_cast<T*>(found->second));
  }

 private:
  friend class Node;
  std::unordered_map<const Object*, Object*> copies_;
};

class Node final : public Object {
 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  // The names from its scene down, joined by "/". Unnamed nodes are left out.
  std::string Path() const;

  // --- Life ---

  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Node& AddChild(std::string name = {}, bool active = true);
  Node& AddChild(const Blueprint& blueprint, std::optional<bool> active = {});

  // A deep copy, by default beside the original and as active as it is.
  Node& Clone(Node* parent = nullptr, std::optional<bool> active = {}) const;

  // At the end of the frame, or at once. Either way its memory stays until the frame is over.
  void Destroy();
  void DestroyNow();
  void DestroyChildrenNow();

  // --- Hierarchy ---

  Node* Parent() const { return parent_; }
  bool IsWithin(const Node& ancestor) const;

  // Keeps its local position, unless asked to stay where it is in the world.
  void SetParent(Node& parent, bool keepWorldPosition = false);

  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node& Child(int index) const { return *children_.at(index); }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }

  // Later siblings are drawn in front.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  // Each name in "Panel/btClose" is the nearest descendant so named, active or not; an empty path is
  // the node itself. With a T it gives that node's component. Find throws where TryFind gives none.
  template <class T = Node>
  T* TryFind(std::string_view path) {
    Node* node = Lookup(path);
    if constexpr (std::is_same_v<T, Node>) {
      return node;
    } else {
      return node ? node->Get<T>() : nullptr;
    }
  }

  template <class T = Node>
  T& Find(std::string_view path) {
    T* found = TryFind<T>(path);
    if (!found) ThrowMissing(path);
    return *found;
  }

  // --- Components ---

  template <class T>
  T& Add() {
    return static_cast<T&>(AddAndStart(&MakeComponent<T>));
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // On this node or the nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  // On this node and all below it, active or not, in tree order.
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    for (Component* component : AllComponents()) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // --- Place ---

  // Of its pivot, from its parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);

  // Of its pivot, from where its anchors or its parent's layout put it.
  Vec2 AnchoredPosition() const { return place_.offset; }
  void SetAnchoredPosition(Vec2 offset) { place_.offset = offset; }

  // In world units, or in screen space below a canvas.
  Vec2 Position() const;
  void SetPosition(Vec2 position);

  Vec2 Scale() const { return place_.scale; }
  void SetScale(Vec2 scale) { place_.scale = scale; }
  void SetScale(float scale) { place_.scale = {scale, scale}; }
  // While its scale is animated, the scale that it will come to rest at: what it holds is rasterised for that
  // size and only its quads are scaled, so that a tween rasterises nothing anew.
  const std::optional<Vec2>& RestingScale() const { return place_.restingScale; }
  void SetRestingScale(std::optional<Vec2> scale) { place_.restingScale = scale; }

  // Degrees, anticlockwise.
  float Rotation() const { return place_.rotation; }
  void SetRotation(float degrees) { place_.rotation = degrees; }

  // Whether it is a world node whose rectangle and descendants measure in design pixels. That change of unit
  // is part of ToParent and not of Scale, so it is scaled and animated like any other node.
  bool BeginsPixelSpace() const { return place_.beginsPixelSpace; }
  Affine ToParent() const;
  Affine ToWorld() const;

  // --- Rectangle ---

  // On each axis: what its parent's layout gives it; else the span of its anchors less its margins,
  // if they are apart; else the size it was given; else what its components measure.
  Vec2 Size() const;
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetExtent(0, width); }
  void SetHeight(float height) { SetExtent(1, height); }

  // Its rectangle about its pivot.
  Rect LocalRect() const;

  Vec2 Pivot() const { return place_.pivot; }
  void SetPivot(Vec2 pivot) { place_.pivot = pivot; }

  // Fractions of the parent's rectangle.
  const Rect& Anchors() const { return place_.anchors; }
  void SetAnchors(const Rect& anchors) { place_.anchors = anchors; }
  const Insets& Margin() const { return place_.margin; }
  void SetMargin(const Insets& margin) { place_.margin = margin; }

  // --- What a parent's layout asks ---

  Vec2 PreferredSize(float maxWidth = kUnbounded) const;
  bool HasOwnExtent(int axis) const { return place_.extent[axis].has_value(); }
  bool IsLaidOut() const { return active_ && !place_.ignoresLayout; }
  // Whether its parent's layout places it, as it does once it is active.
  bool IsInLayout() const { return parent_ && parent_->layout_ && !place_.ignoresLayout; }

  // Its share of the room that is left over in a row or column.
  float Grow() const { return place_.grow; }
  void SetGrow(float grow);

  // To be called by a component when its Measure or Arrange would now come out differently.
  void InvalidateLayout();

  // How this node and all below it were last measured and laid out, to be put back after they were laid
  // out only to look ahead: what a text is set to depends on the boxes that it was set in before.
  struct LaidOut;
  std::vector<LaidOut> SaveLayout();
  static void RestoreLayout(const std::vector<LaidOut>& saved);

 private:
  friend class Layout;
  friend class Stage;

  struct Place {
    Vec2 offset;
    Vec2 scale{1, 1};
    std::optional<Vec2> restingScale;
    bool beginsPixelSpace = false;
    float rotation = 0;
    Vec2 pivot{0.5f, 0.5f};
    Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Insets margin;
    std::optional<float> extent[2];
    float grow = 0;
    bool ignoresLayout = false;
  };

  struct Measured {
    float maxWidth;
    Vec2 size;
  };

  void SaveLayout(std::vector<LaidOut>& saved);

  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  Component& Attach(ComponentFactory factory);
  Component& AddAndStart(ComponentFactory factory);
  std::vector<Component*> AllComponents() const;
  Node* Lookup(std::string_view path);
  [[noreturn]] void ThrowMissing(std::string_view path) const;

  void Build(const Blueprint& blueprint);
  void LoadPlace(const Attributes& attributes);
  void CopyStructure(const Node& original, CloneMap& clones);
  void CopyState(const Node& original, const CloneMap& clones);
  void BindAll();
  template <class Make>
  Node& Assemble(std::optional<bool> active, Make make);

  void RefreshActivity();
  void MarkActivity(std::vector<Component*>& affected);
  void ExpireAll();

  void SetExtent(int axis, float extent);
  const Rect* PlaceInLayout() const;
  Rect AnchoredArea() const;
  Vec2 Origin() const;

  std::string name_;
  std::string tag_;
  bool active_ = true;
  bool activeInHierarchy_ = false;
  bool dying_ = false;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const Attributes> attributes_;
  std::size_t loadedComponents_ = 0;  // the first so many came from the template

  Place place_;
  Layout* layout_ = nullptr;
  Rect placeInLayout_;
  mutable std::optional<Measured> measured_;
};

struct Node::LaidOut {
  Node* node;
  std::optional<Measured> measured;
  Rect placeInLayout;
  bool isLayoutStale;
  Rect arrangedFor;
};

template <class T>
T& Component::Find(std::string_view path) const {
  return node_->Find<T>(path);
}

}  // namespace ladle::engine
