// A speech bubble that pops up at a point of the floor, and stays with it while the camera moves.
#pragma once

#include "engine/view/groups.h"

namespace ladle::hud {

// Its node has a CanvasGroup, and holds a "body" with a "tail" that points at the node.
class ViewCtr : public engine::Component {
 public:
  // Open or opening.
  bool ActiveSelf() const { return isActive_; }

  // It stands on `above`, or hangs from `below` where the screen has no room for that. Both are world points.
  void Open(engine::Vec2 above, engine::Vec2 below);
  void Close();

 protected:
  void Bind() override;
  void LateUpdate() override { Place(); }

 private:
  void Place();

  engine::Handle<engine::CanvasGroup> viewCanvasGroup_;
  engine::Handle<engine::Node> body_;
  engine::Handle<engine::Node> tail_;
  engine::Vec2 above_;
  engine::Vec2 below_;
  bool isActive_ = false;
};

}  // namespace ladle::hud
