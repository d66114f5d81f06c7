// The one place where the game's parts are put together, on a running engine.
#pragma once

#include <memory>

#include "app/options.h"

namespace ladle::desktop {
class DesktopLayer;
}

namespace ladle::app {

class Wiring {
 public:
  explicit Wiring(const Options& options);
  ~Wiring();

  // Loads the first scene, which brings up all the rest.
  void Launch();
  // Null with the stub, which needs no layer behind it.
  desktop::DesktopLayer* NativeLayer();

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace ladle::app
