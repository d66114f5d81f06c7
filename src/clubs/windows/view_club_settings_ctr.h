// The president's settings: the level that members need, and whether the club is private.
#pragma once

#include "shell/windows/view.h"

namespace ladle::clubs {

class ViewClubSettingsCtr : public shell::View {
 public:
  void ShowWindow();
  void CloseWindow();

 protected:
  void Bind() override;

 private:
  void Click_PrivateSwitch();
  void Click_Confirm();
  void ShowPrivacy() const;

  bool isPrivateClub_ = false;
};

}  // namespace ladle::clubs
