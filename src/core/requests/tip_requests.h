// Short messages to the player. Each carries its text already translated.
#pragma once

#include <string>

namespace ladle::core {

// Floats over the screen for a moment.
struct ToastRequest {
  std::string text;
};

// Stays in a window until the player closes it, by a tap outside or the back key.
struct TipWindowRequest {
  std::string text;
  bool canClickBack = true;
  bool addOpenWindow = true;
};

}  // namespace ladle::core
