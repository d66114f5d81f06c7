// The red dot, which pops up when it appears.
#pragma once

#include "engine/scene/node.h"

namespace ladle::shell {

class MarkCtr : public engine::Component {
 public:
  // One that is showing is left alone.
  void Enable();
  void Disable() { SetActive(false); }
  void Set(bool shown) { shown ? Enable() : Disable(); }
};

}  // namespace ladle::shell
