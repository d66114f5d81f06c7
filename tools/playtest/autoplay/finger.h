// Taps given nodes at a person's pace, scrolling to those that are out of reach.
#pragma once

#include "engine/scene/node.h"

namespace ladle::playtest {

class Session;

// Each is false, and has tapped nothing, if the node is hidden or stays covered.
class Finger {
 public:
  explicit Finger(Session& session) : session_(session) {}

  bool Touch(const engine::Node& target) const;

  // Drags `surface`, which is the floor or a list, for as long as that brings the target nearer.
  bool ScrollAndTouch(engine::Handle<engine::Node> target, const engine::Node& surface) const;

 private:
  Session& session_;
};

}  // namespace ladle::playtest
