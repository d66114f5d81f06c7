// A button that shows one of several choices, and unfolds the list of them all.
#pragma once

#include "shell/windows/view.h"

namespace ladle::hud {

// The choices are the buttons under its descendant "options".
class DropDown : public shell::View {
 public:
  int Value() const { return value_; }

 protected:
  void OnCreate() override;

 private:
  void Choose(int index);

  int value_ = 0;
};

}  // namespace ladle::hud
