// The panel that holds a loading screen at 25 % until the online pack is there, if the player needs it.
#pragma once

#include "engine/scene/node.h"
#include "hud/screens/download_views.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::hud {

class NeedDownloadingPanelCtr : public engine::Component {
 public:
  void Init();

  // A loading screen awaits this for each percent that it shows.
  engine::Routine Check(int displayProgress);

 private:
  void Click_Done();

  engine::Handle<shell::PanelAnimCtr> viewDownloadState_;
  engine::Handle<DownloadViews> views_;
  bool isClickDone_ = false;
};

}  // namespace ladle::hud
