// A member of the club: their name, role, city and season's gift, with leaving for the player's own row and
// removing for the president's view of another's.
#pragma once

#include "clubs/my_club_info.h"
#include "shell/windows/view.h"

namespace ladle::clubs {

class ViewMemberInfoCtr : public shell::View {
 public:
  void ShowWindow(const MyPlayerInfo& member);
  void CloseWindow();

 protected:
  void Bind() override;

 private:
  MyPlayerInfo member_;
};

}  // namespace ladle::clubs
