// The chat scene's page for the message store: each button only writes what it would do to the client's log.
#pragma once

#include "shell/windows/view.h"

namespace ladle::clubs {

class DbBaseDemo : public shell::View {
 protected:
  void OnCreate() override;
};

}  // namespace ladle::clubs
