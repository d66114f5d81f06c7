// A component that decides where its node's children go.
#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace ladle::engine {

// Layout is lazy: it runs when somebody asks for a child's place after a change, so an answer is
// never stale and a screen that is not drawn costs nothing.
class Layout : public Component {
 protected:
  // Calls Place for each child that takes part. `area` is the node's own rectangle.
  virtual void Arrange(const Rect& area) = 0;

  static void Place(Node& child, const Rect& place);

 private:
  friend class Node;

  bool stale_ = true;
  Rect arrangedFor_;
};

}  // namespace ladle::engine
