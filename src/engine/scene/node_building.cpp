// How nodes are made from blueprints and from each other.
#include <utility>

#include "engine/scene/node.h"

namespace ladle::engine {
namespace {

// "top", "bottom-left", "fill", "top-fill" (a bar along the top), "left-fill", "center",
// or the fractions themselves: "x y" or "left bottom right top".
Rect ReadAnchors(const Attributes& attributes) {
  const std::string text = attributes.Text("anchor", "center");
  // Any digit selects the numeric form. "0.5 1" is a single point, so front and back are the same
  // and the anchors coincide; "0 0 1 0" is two corners and spans the bottom edge.
  if (text.find_first_of("0123456789") != text.npos) {
    const std::vector<Vec2> corners = attributes.Points("anchor");
    return {corners.front(), corners.back()};
  }
  const auto says = [&](const char* word) { return text.find(word) != text.npos; };
  // The words narrow a starting rectangle: "top-fill" starts as the whole parent and then has both
  // y values set to 1, giving (0, 1) to (1, 1).
  Rect anchors = says("fill") ? Rect{{0, 0}, {1, 1}} : Rect{{0.5f, 0.5f}, {0.5f, 0.5f}};
  if (says("left") || says("right")) anchors.min.x = anchors.max.x = says("right") ? 1 : 0;
  if (says("bottom") || says("top")) anchors.min.y = anchors.max.y = says("top") ? 1 : 0;
  // Every known word but "center" moves the anchors off the middle, so a result still there means
  // that no word was recognised.
  if (text != "center" && anchors == Rect{{0.5f, 0.5f}, {0.5f, 0.5f}}) attributes.Reject("anchor");
  return anchors;
}

}  // namespace

// The subtree is made whole and bound before any of it is activated. One that fails leaves nothing behind.
template <class Make>
Node& Node::Assemble(std::optional<bool> active, Make make) {
  Node& child = Adopt(std::make_unique<Node>());
  try {
    make(child);
    // Set after make, since Build and CopyStructure both write active_ themselves.
    if (active) child.active_ = *active;
    child.BindAll();
  } catch (...) {
    child.DestroyNow();
    throw;
  }
  child.RefreshActivity();
  return child;
}

Node& Node::AddChild(const Blueprint& blueprint, std::optional<bool> active) {
  return Assemble(active, [&](Node& child) { child.Build(blueprint); });
}

Node& Node::Clone(Node* parent, std::optional<bool> active) const {
  Node& home = parent ? *parent : *parent_;
  // A copy placed inside the original would join the children that CopyStructure is still walking.
  if (home.IsWithin(*this)) throw std::logic_error(Path() + " cannot be cloned into itself");
  return home.Assemble(active, [this](Node& copy) {
    // Two passes, because a component may refer to a node that comes later in the tree: the map
    // has to be full before CopyState remaps through it.
    CloneMap clones;
    copy.CopyStructure(*this, clones);
    copy.CopyState(*this, clones);
  });
}

void Node::Build(const Blueprint& blueprint) {
  attributes_ = blueprint.attributes;
  name_ = attributes_->Text("name");
  tag_ = attributes_->Text("tag");
  active_ = attributes_->Bool("active", true);
  LoadPlace(*attributes_);
  for (const ComponentFactory factory : blueprint.components) Attach(factory).Load(*attributes_);
  // Counted before any Bind step can add more, so that CopyStructure can tell the template's
  // components from later ones.
  loadedComponents_ = components_.size();
  // Must follow the last read of the attributes, or those not yet read would be refused.
  attributes_->RejectUnread();
  for (const Blueprint& child : blueprint.children) Adopt(std::make_unique<Node>()).Build(child);
}

void Node::LoadPlace(const Attributes& attributes) {
  place_.offset = attributes.Vector("pos");
  // "px" stands in place of a scale: place_.scale stays at 1 and ToParent applies the unit.
  place_.beginsPixelSpace = attributes.Text("scale") == "px";
  if (!place_.beginsPixelSpace) place_.scale = attributes.Vector("scale", {1, 1});
  place_.rotation = attributes.Float("rotation");
  place_.anchors = ReadAnchors(attributes);
  // Anchors come first, as the pivot defaults to their centre: "top-fill" gives (0.5, 1), so the
  // node hangs by the middle of its top edge.
  place_.pivot = attributes.Vector("pivot", place_.anchors.Center());
  place_.margin = attributes.Edges("margin");
  place_.grow = attributes.Float("grow");
  place_.ignoresLayout = attributes.Bool("ignoreLayout");
  // A width or height read after the size wins on its axis: size 100 by 50 with width 80 gives 80
  // by 50.
  if (attributes.Has("size")) SetSize(attributes.Vector("size"));
  if (attributes.Has("width")) SetWidth(attributes.Float("width"));
  if (attributes.Has("height")) SetHeight(attributes.Float("height"));
}

void Node::CopyStructure(const Node& original, CloneMap& clones) {
  clones.copies_[&original] = this;
  attributes_ = original.attributes_;
  loadedComponents_ = original.loadedComponents_;
  for (const auto& component : original.components_) {
    Component& copy = Attach(component->factory_);
    // With two loaded components, the first two copies read the attributes and a third, added
    // later by code, does not.
    if (components_.size() <= loadedComponents_) copy.Load(*attributes_);
    copy.enabled_ = component->enabled_;
    clones.copies_[component.get()] = &copy;
  }
  name_ = original.name_;
  tag_ = original.tag_;
  active_ = original.active_;
  place_ = original.place_;
  for (const auto& child : original.children_) Adopt(std::make_unique<Node>()).CopyStructure(*child, clones);
}

void Node::CopyState(const Node& original, const CloneMap& clones) {
  // Copies and originals are paired by index, which holds only while nothing has been added since
  // CopyStructure; hence BindAll comes later.
  for (std::size_t i = 0; i < components_.size(); ++i)
    components_[i]->CopyFrom(*original.components_[i], clones);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->CopyState(*original.children_[i], clones);
}

// What a Bind step adds is bound as it is added, so only what stands now is visited.
void Node::BindAll() {
  std::vector<Component*> components;
  const auto gather = [&](const auto& self, const Node& node) -> void {
    // Children go first, so a component binds after those below it.
    for (const auto& child : node.children_) self(self, *child);
    for (const auto& component : node.components_) components.push_back(component.get());
  };
  gather(gather, *this);
  for (Component* component : components) {
    // An earlier Bind in this list may have destroyed this one.
    if (component->IsAlive()) component->Bind();
  }
}

}  // namespace ladle::engine
