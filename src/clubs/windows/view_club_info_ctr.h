// The club's id, which friends need to join a private club, and the way out of the club.
#pragma once

#include "shell/windows/view.h"

namespace ladle::clubs {

class ViewClubInfoCtr : public shell::View {
 public:
  void ShowWindow();
  void CloseWindow();

 protected:
  void Bind() override;
};

}  // namespace ladle::clubs
