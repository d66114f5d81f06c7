// An on/off switch whose knob slides. It only shows a state: its owner hears the click and keeps the value.
#pragma once

#include "shell/windows/view.h"

namespace ladle::progression {

class SwitchBlock : public shell::View {
 public:
  void InitSwitchState(bool isOn);
  void SetSwitchState(bool isOn);
};

}  // namespace ladle::progression
