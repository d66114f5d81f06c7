// The questions whether to leave the club, and whether to remove a member from it.
#pragma once

#include <string>

#include "shell/windows/view.h"

namespace ladle::clubs {

class ViewClubQuitAndKickCtr : public shell::View {
 public:
  void ShowWindowQuit();
  void ShowWindowKick(std::string userId, std::string pName);
  void CloseWindow();

 protected:
  void Bind() override;

 private:
  void Open(bool isQuit);

  std::string tempUserId_;
  std::string tempPlayerName_;
};

}  // namespace ladle::clubs
