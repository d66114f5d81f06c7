// The floor scene's window manager.
#pragma once

#include "engine/scene/component.h"

namespace ladle::hud {

class UiMgr : public engine::Component {
 protected:
  void OnStart() override;
};

}  // namespace ladle::hud
