// The dish boost's panel: the chosen dish, the button for the step that comes next, and the countdowns of
// the boost and of its cool-down.
#pragma once

#include "base/signal.h"
#include "shell/windows/view.h"

namespace ladle::progression {

class ItemSkillSelectDishCtr : public shell::View {
 public:
  void Show();

 protected:
  void Bind() override;
  void OnDisable() override;

 private:
  void RefreshData();
  void RefreshState();
  void Click_Start();
  void Click_Stop();
  void Click_Skip();

  bool isActivate_ = false;
  bool isActivateCd_ = false;
  base::Subscription refresh_;
  base::Subscription selectADish_;
};

}  // namespace ladle::progression
