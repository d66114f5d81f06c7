// Lets a new player choose the avatar. It comes back with every floor until the choice is confirmed.
#pragma once

#include "core/requests/progression_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

class InitChooseSexWindow : public shell::BaseWindow<InitChooseSexWindow, core::InitChooseSexRequest> {
 protected:
  void Initialized() override;

 private:
  void ChooseSex(int sex);
  void Click_Sex(int sex);
  void Click_Okay();
};

}  // namespace ladle::progression
