/*
 * Every change of state goes through SetState, and a click flips it before raising a signal, so
 * handlers already see the new state.
 */
#include "shell/widgets/my_toggle.h"

#include "shell/audio/audio_mgr.h"

namespace ladle::shell {

void MyToggle::SetState(bool on) {
  isOn_ = on;
  Find("checkDown").SetActive(on);
  Find("checkUp").SetActive(!on);
}

void MyToggle::OnPointerClick(const engine::PointerEvent& event) {
  if (!IsInteractable()) return;
  Toggle();
  (isOn_ ? onClickDown : onClickUp).Raise();
  AudioMgr::PlaySound(SoundName::TouchDown);
  Button::OnPointerClick(event);
}

}  // namespace ladle::shell
