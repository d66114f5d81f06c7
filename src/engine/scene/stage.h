// The root of all nodes. It gives their components the frame's steps, and clears away the destroyed.
#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/host.h"
#include "engine/scene/node.h"

namespace ladle::engine {

class Stage {
 public:
  Stage();
  ~Stage();

  // Its children are the loaded scenes.
  Node& Root() { return root_; }

  // What is put here outlasts every scene.
  Node& Persistent() { return *persistent_; }

 private:
  friend class Component;
  friend class Node;

  void Enlist(Component& component);
  void DestroyLater(Node& node) { doomed_.emplace_back(node); }
  void Bury(std::unique_ptr<Node> node) { buried_.push_back(std::move(node)); }

  void StartPending();
  void RunStep(const std::vector<Component*>& listed, void (Component::*step)(), bool Component::*wanted);
  void EndFrame();

  Host host_;
  Node root_;
  Handle<Node> persistent_;
  std::vector<Handle<Component>> unstarted_;
  // Those that take each step, in the order in which they were enlisted.
  std::vector<Component*> updating_;
  std::vector<Component*> lateUpdating_;
  std::vector<Handle<Node>> doomed_;
  std::vector<std::unique_ptr<Node>> buried_;
};

Node& StageRoot();

}  // namespace ladle::engine
