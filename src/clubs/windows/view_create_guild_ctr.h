// Founding a club: a name, the level that members need, open or private, and the price in gems.
#pragma once

#include "shell/windows/view.h"

namespace ladle::clubs {

class ViewCreateGuildCtr : public shell::View {
 public:
  void ShowWindow();
  void CloseWindow();

 protected:
  void Bind() override;

 private:
  void Click_PrivateSwitch();
  void Click_CreateClub();
  void ShowPrivacy() const;

  bool isPrivateClub_ = false;
  bool isCreating_ = false;
};

}  // namespace ladle::clubs
