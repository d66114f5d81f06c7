// A switch with a sound, and an event for each of its two states.
#pragma once

#include "engine/ui/button.h"

namespace ladle::shell {

// Shows its descendant "checkDown" when on and "checkUp" when off. It goes off whenever it is hidden.
class MyToggle : public engine::Button {
 public:
  base::Signal<> onClickDown;  // turned on by a click
  base::Signal<> onClickUp;    // turned off by one

  // None of these raises an event.
  bool IsOn() const { return isOn_; }
  void SetState(bool on);
  void Toggle() { SetState(!isOn_); }
  void TurnOff() { SetState(false); }

  void MatchRectTransformSize() const { GetNode().SetSize(Find("checkDown").Size()); }

  void OnPointerClick(const engine::PointerEvent& event) override;

 protected:
  void Bind() override { TurnOff(); }
  void OnDisable() override { TurnOff(); }

 private:
  bool isOn_ = false;
};

}  // namespace ladle::shell
