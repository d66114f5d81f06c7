// The floor scene's window manager. It furnishes the scene with every registered window, shows the HUD once
// the map stands, and opens whatever greets the player on arriving or coming back.
#pragma once

#include <vector>

#include "engine/scene/singleton.h"
#include "shell/windows/view.h"
#include "shell/windows/window.h"

namespace ladle::hud {

class UiMgr : public shell::View, public engine::Singleton<UiMgr> {
 public:
  // Whether any of its windows is open.
  static bool CheckOpenWindow();

 protected:
  void OnCreate() override;
  void OnStart() override { StartRoutine(Arrive()); }

 private:
  engine::Routine Arrive();
  void ActivateWindows() const;
  void FollowThePlayer();
  void ShowSahuaEff() const;

  std::vector<engine::Handle<shell::Window>> windowList_;
  bool isPlayerAway_ = false;
  bool isFollowingPlayer_ = false;
};

}  // namespace ladle::hud
