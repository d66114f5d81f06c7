// The club's id and the question whether to leave it.
#pragma once

#include "shell/windows/view.h"

namespace ladle::clubs {

class ViewClubQuitAndKickCtr : public shell::View {
 public:
  void ShowWindowQuit();
  void CloseWindow();

 protected:
  void Bind() override;
};

}  // namespace ladle::clubs
