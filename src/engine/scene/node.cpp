// A node's place in the tree, and its life from activation to destruction.
#include "engine/scene/node.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/runtime/service.h"
#include "engine/scene/layout.h"
#include "engine/scene/stage.h"

namespace ladle::engine {
namespace {

// Breadth first. Children are looked at before anything is queued, as they are what is asked for most.
Node* NearestNamed(Node& top, std::string_view name) {
  for (const auto& child : top.Children()) {
    if (child->Name() == name) return child.get();
  }
  std::vector<Node*> queue;
  for (const auto& child : top.Children()) queue.push_back(child.get());
  // By index, as the queue grows inside the loop and its storage may move. The direct children
  // were compared above, so this starts with theirs.
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->Children()) {
      if (child->Name() == name) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

// A node's components come before those of its descendants, so DestroyNow calls OnDestroy from the
// top down.
void GatherComponents(const Node& node, std::vector<Component*>& all) {
  for (const auto& component : node.Components()) all.push_back(component.get());
  for (const auto& child : node.Children()) GatherComponents(*child, all);
}

}  // namespace

std::string Node::Path() const {
  const std::string above = parent_ ? parent_->Path() : std::string();
  // A nameless node adds nothing, not even a slash: "a", "" and "b" from the top down give "a/b".
  return above.empty() || name_.empty() ? above + name_ : above + '/' + name_;
}

void Node::SetActive(bool active) {
  if (std::exchange(active_, active) == active) return;
  InvalidateLayout();
  RefreshActivity();
}

// All flags change before any step runs, so a step sees the subtree as it will be, and may change it again.
void Node::RefreshActivity() {
  std::vector<Component*> affected;
  MarkActivity(affected);
  for (Component* component : affected) component->Settle();
}

void Node::MarkActivity(std::vector<Component*>& affected) {
  // A dying node counts as inactive, and so does all below it. That is how DestroyNow gets
  // OnDisable called before OnDestroy.
  const bool active = active_ && !dying_ && parent_ && parent_->activeInHierarchy_;
  // The nodes below take only this one flag from above, so if it stays the same the walk can end
  // here.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->MarkActivity(affected);
}

void Node::Destroy() { Service<Stage>().DestroyLater(*this); }

void Node::DestroyNow() {
  // Marked before any hook runs, so a hook that destroys this node again returns here.
  if (!IsAlive() || std::exchange(dying_, true)) return;
  RefreshActivity();
  for (Component* component : AllComponents()) component->Destroy();
  // Only after the hooks, as Settle does nothing for a component that is no longer alive.
  ExpireAll();
  Service<Stage>().Bury(Detach());
}

void Node::DestroyChildrenNow() {
  // A hook may destroy siblings too, so the index is clamped to what is left: if destroying child
  // 4 leaves two children, the next is min(4, 2) - 1 = 1.
  for (int i = ChildCount() - 1; i >= 0; i = std::min(i, ChildCount()) - 1) children_[i]->DestroyNow();
}

void Node::ExpireAll() {
  Expire();
  for (const auto& component : components_) component->Retire();
  for (const auto& child : children_) child->ExpireAll();
}

Node& Node::AddChild(std::string name, bool active) {
  Node& child = Adopt(std::make_unique<Node>());
  child.name_ = std::move(name);
  child.active_ = active;
  // The node is still empty, so this runs no hooks. It sets the flag that Settle reads when
  // components are added.
  child.RefreshActivity();
  return child;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->InvalidateLayout();
  return *children_.emplace_back(std::move(child));
}

// Needs a parent. Ownership passes to the caller, and dropping the result destroys the node with
// its subtree.
std::unique_ptr<Node> Node::Detach() {
  InvalidateLayout();
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
  if (&parent == parent_) return;
  // Under itself or a node of its own subtree, it would form a loop cut off from the tree.
  if (!IsAlive() || !parent.IsAlive() || parent.IsWithin(*this)) {
    throw std::logic_error(fmt::format("{} cannot be moved under {}", Path(), parent.Path()));
  }
  const Vec2 position = keepWorldPosition ? Position() : Vec2{};
  parent.Adopt(Detach());
  if (keepWorldPosition) SetPosition(position);
  // Last, so that the hooks find the node under its new parent and in position. None run unless
  // the move changes whether it is active.
  RefreshActivity();
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!IsAlive()) return;
  Node& parent = *parent_;
  std::unique_ptr<Node> self = Detach();
  parent_ = &parent;
  // The index counts places with the node already taken out: of a, b, c, moving a to 1 gives b, a,
  // c. An index out of range goes to the nearest end. Activity is not refreshed, so no hooks run.
  parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()),
                          std::move(self));
}

Node* Node::Lookup(std::string_view path) {
  if (path.empty()) return this;
  const auto slash = path.find('/');
  // Each part may lie at any depth below the match before it. There is no going back: for
  // "menu/ok", if the nearest "menu" has no "ok" below it, the result is null even if another
  // "menu" has one.
  Node* first = NearestNamed(*this, path.substr(0, slash));
  return first && slash != path.npos ? first->Lookup(path.substr(slash + 1)) : first;
}

void Node::ThrowMissing(std::string_view path) const {
  const std::string why =
      fmt::format("\"{}\" is missing from {}, or lacks the wanted component", path, Path());
  // Fail throws, with the template's origin in the message. Only a node without attributes gets
  // past this.
  if (attributes_) attributes_->Fail(why);
  throw TemplateError(why);
}

Component& Node::Attach(ComponentFactory factory) {
  Component& component = *components_.emplace_back(factory());
  component.node_ = this;
  component.factory_ = factory;
  // If a node is given several layouts, the last one attached is used.
  if (auto* layout = dynamic_cast<Layout*>(&component)) layout_ = layout;
  InvalidateLayout();
  return component;
}

Component& Node::AddAndStart(ComponentFactory factory) {
  Component& component = Attach(factory);
  // Before Settle, which may call OnCreate and OnEnable at once, and those may use what Bind has
  // found.
  component.Bind();
  component.Settle();
  return component;
}

std::vector<Component*> Node::AllComponents() const {
  std::vector<Component*> all;
  GatherComponents(*this, all);
  return all;
}

}  // namespace ladle::engine
