// What the back key closes: a stack of open windows and panels, the latest on top.
#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace ladle::shell {

class BackKey {
 public:
  // The entry stays until a press finds `obj` inactive, or closes it.
  static void AddOpenWindow(engine::Node& obj, std::function<void()> close);

  // While one of this object's entries is on top, the key does nothing.
  static void SetWindowLock(const engine::Node& obj);

  // Set while something shows that must not be dismissed.
  static bool cantUseBackspaceClose();
  static void SetCantUseBackspaceClose(bool blocked);

  // The key's action: closes the topmost live window, or offers to quit.
  static void CloseAllWindows();
};

}  // namespace ladle::shell
