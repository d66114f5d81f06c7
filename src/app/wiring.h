// The one place where the game's parts are put together, on a running engine.
#pragma once

#include <memory>
#include <string>

#include "app/options.h"

namespace ladle::desktop {
class DesktopLayer;
}

namespace ladle::app {

class Wiring {
 public:
  explicit Wiring(const Options& options);
  ~Wiring();

  // Loads the first scene, which brings up all the rest; or the developer's scene that was asked for.
  void Launch();
  // Null with the stub, which needs no layer behind it.
  desktop::DesktopLayer* NativeLayer();

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
  std::string scene_;
};

}  // namespace ladle::app
