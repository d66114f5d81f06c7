// What happens to the application as a whole, and the little that the game may ask of the system.
#pragma once

#include <string>

#include "base/signal.h"
#include "engine/runtime/service.h"

namespace ladle::engine {

struct AppEvents {
  base::Signal<bool> focusChanged;  // true when the focus is gained
  base::Signal<bool> pauseChanged;  // true when the window is minimised
  base::Signal<> quitting;

  // Raised by the game, for whoever runs the frame loop.
  base::Signal<> quitRequested;
  base::Signal<> restartRequested;
  // The game cannot go on, for the reason given.
  base::Signal<const std::string&> failed;
  base::Signal<const std::string&> urlRequested;
  // Raised by the frame loop when nothing on the system could open a requested address.
  base::Signal<const std::string&> urlFailed;
};

inline AppEvents& Events() { return Service<AppEvents>(); }

}  // namespace ladle::engine
