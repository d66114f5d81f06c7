// The start-up screen. It asks for consent once, counts to 100 while the floor loads, and at the first start
// plays the comic.
#pragma once

#include <memory>

#include "engine/templates/scenes.h"
#include "hud/screens/screen.h"

namespace ladle::hud {

class LoadingHUDControl : public Screen {
 protected:
  void OnStart() override;

 private:
  void WireButtons();
  void Click_Agree();
  void ClickSpeedUpComic();

  void StartLoading();
  engine::Routine RunProgress();
  void PlayComic();
  void EndComic();
  engine::Routine Finish();

  std::shared_ptr<engine::SceneLoad> async_;
  engine::Timer hideSkip_;
  bool isComicPlaying_ = false;
};

}  // namespace ladle::hud
