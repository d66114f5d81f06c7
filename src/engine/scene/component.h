// A piece of behaviour or appearance on a scene node.
//
// Load and Bind run when it is made, active or not. OnCreate runs when its node is first active in
// the hierarchy, followed by OnEnable; OnStart runs before its first Update. Its routines stop when the
// node is deactivated; its delayed calls, tweens and subscriptions end when it is destroyed.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/math/vec2.h"
#include "engine/runtime/host.h"
#include "engine/scene/attributes.h"

namespace ladle::engine {

class CloneMap;
class Component;
class Node;
struct ViewState;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

class Component : public Host {
 public:
  Node& GetNode() const { return *node_; }

  // Node::Find, from this component's node.
  template <class T = Node>
  T& Find(std::string_view path) const;

  // Shows or hides the whole node.
  void SetActive(bool active) const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return running_; }

  // The size that it would like its node to have within a width, if it has an opinion.
  virtual std::optional<Vec2> Measure(float /*maxWidth*/) { return std::nullopt; }

  // Its say in how its node and those below are drawn and hit.
  virtual void Shape(ViewState& /*view*/) {}

  // Its node, hidden, is about to be rasterised ahead as if it showed. Makes now what it would otherwise make
  // only as it first shows, where nothing that it depends on can change until then.
  virtual void MakeAhead() {}

 protected:
  // Reads its settings from the template. The node's children do not exist yet.
  virtual void Load(const Attributes& /*attributes*/) {}

  // In a clone, after Load: takes over what has changed in the original since it was loaded.
  virtual void CopyFrom(const Component& /*original*/, const CloneMap& /*clones*/) {}

  // Finds the nodes that it works with, once the whole template or clone stands. Children bind first.
  virtual void Bind() {}

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // These two take a component that does not override them off the frame's lists: do not call them.
  virtual void Update() { updates_ = false; }
  virtual void LateUpdate() { lateUpdates_ = false; }

 private:
  friend class Node;
  friend class Stage;

  bool CanRunRoutines() const override;

  // Runs the steps that bring it in line with its node's and its own flags.
  void Settle();
  void Destroy();

  Node* node_ = nullptr;
  ComponentFactory factory_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool updates_ = true;
  bool lateUpdates_ = true;
  bool listed_ = false;
  bool lateListed_ = false;
};

}  // namespace ladle::engine
