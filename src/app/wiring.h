// The one place where the game's parts are put together, on a running engine.
#pragma once

#include <memory>

#include "app/options.h"

namespace ladle::app {

class Wiring {
 public:
  explicit Wiring(const Options& options);
  ~Wiring();

  // Loads the first scene, which brings up all the rest.
  void Launch();

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace ladle::app
