// The debug window's button for one restaurant.
#pragma once

#include "shell/windows/view.h"

namespace ladle::hud {

class ItemDebugGoMap : public shell::View {
 public:
  void SetData(int cityId, int sceneId);

 private:
  static engine::Routine Click_GoMap(int cityId, int sceneId);
};

}  // namespace ladle::hud
