/*
 * A press runs from OnPointerDown to EndPress, which release and disabling share, so the repeating
 * routine stops and the callback runs either way. The pointer handlers ease the scale, while the
 * routine raises onClick by itself during a hold. wasLongPress_ outlives the press so that the
 * click that follows a release can still be dropped.
 */
#include "shell/widgets/my_button.h"

#include "engine/draw/image.h"
#include "engine/runtime/frame_time.h"
#include "engine/tween/motions.h"
#include "shell/audio/audio_mgr.h"

namespace ladle::shell {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kPressSeconds = 0.1f;
constexpr float kLongClickStartTime = 0.35f;
constexpr float kLongClickIntervalTimeMax = 0.15f;
constexpr float kBurstStartTime = 2;

}  // namespace

void MyButton::Load(const engine::Attributes& attributes) {
  Button::Load(attributes);
  useScaleAction_ = attributes.Bool("useScaleAction", true);
  useLongClick_ = attributes.Bool("useLongClick");
  matGray_ = attributes.Bool("matGray");
}

void MyButton::Bind() {
  // The resting scale, which later scaling multiplies: a button laid out at 0.8 shrinks to 0.76
  // and returns to 0.8, not to 1.
  scale_ = GetNode().Scale();
  ShowState();
}

void MyButton::SetFeedFoodTimeInterval() {
  longClickIntervalTimeMin_ = 0;
  smooth_ = 0.25f;
  useWhileClick_ = true;
}

void MyButton::SetInteractable(bool interactable) {
  if (interactable == IsInteractable()) return;
  Button::SetInteractable(interactable);
  ShowState();
}

void MyButton::ShowState() {
  if (matGray_) Find<engine::Image>("").SetGrey(!IsInteractable());
}

void MyButton::OnPointerDown(const engine::PointerEvent& event) {
  Button::OnPointerDown(event);
  // Cleared ahead of the early return, so a refused press does not inherit the flag of an earlier
  // hold.
  wasLongPress_ = false;
  if (!IsInteractable() || !IsActiveAndEnabled()) return;
  AudioMgr::PlaySound(SoundName::TouchDown);
  ScaleTo(kPressedScale);
  isPointerDown_ = true;
  ShowState();
  if (useLongClick_) repeating_ = StartRoutine(RepeatWhileHeld());
}

void MyButton::OnPointerUp(const engine::PointerEvent& event) {
  Button::OnPointerUp(event);
  ScaleTo(1);
  EndPress();
  AudioMgr::PlaySound(SoundName::TouchUp);
}

void MyButton::OnPointerEnter(const engine::PointerEvent& event) {
  Button::OnPointerEnter(event);
  if (isPointerDown_ && IsInteractable()) ScaleTo(kPressedScale);
}

void MyButton::OnPointerExit(const engine::PointerEvent& event) {
  Button::OnPointerExit(event);
  if (IsInteractable()) ScaleTo(1);
}

// A hold that repeated is not a click as well.
void MyButton::OnPointerClick(const engine::PointerEvent& event) {
  if (!wasLongPress_) Button::OnPointerClick(event);
}

void MyButton::OnDisable() {
  // Disabled in mid-press, the button jumps to its resting scale instead of easing there, and the
  // press ends as on a release, callback included.
  if (!isPointerDown_) return;
  scaling_.Kill();
  GetNode().SetScale(scale_);
  EndPress();
}

void MyButton::EndPress() {
  isPointerDown_ = false;
  repeating_.Stop();
  londClickDelayTime_ = kLongClickIntervalTimeMax;
  ShowState();
  if (touchUpCallBack_) touchUpCallBack_();
}

void MyButton::ScaleTo(float factor) {
  if (!useScaleAction_) return;
  // Only its own tween: the button may be sliding in while it is pressed.
  scaling_.Kill();
  scaling_ = engine::ScaleTo(GetNode(), scale_ * factor, kPressSeconds);
}

engine::Routine MyButton::RepeatWhileHeld() {
  float held = 0;
  float sinceRepeat = 0;
  while (true) {
    co_await engine::NextFrame();
    const float delta = engine::Time().Delta();
    held += delta;
    sinceRepeat += delta;
    // Both clocks start with the press, so when 0.35 seconds are up the interval has long passed
    // too, and the first repeat comes at once.
    if (held < kLongClickStartTime || sinceRepeat < londClickDelayTime_) continue;
    // Each repeat shortens the next wait by smooth_ times the current frame's time: with 0.5 and a
    // frame of 0.02 seconds, 0.15 becomes 0.14.
    if (londClickDelayTime_ > longClickIntervalTimeMin_) londClickDelayTime_ -= smooth_ * delta;
    sinceRepeat = 0;
    wasLongPress_ = true;
    // The routine goes on while the button is not interactable, so repeats resume if it is enabled
    // again during the same hold.
    if (IsInteractable()) Repeat(held);
  }
}

void MyButton::Repeat(float held) {
  // Bursts grow with the hold: at 5 seconds, 5 / 2 is cut to 2, so 3 clicks are raised, with one
  // sound for them all.
  const int clicks = 1 + (useWhileClick_ && held > kBurstStartTime ? static_cast<int>(held / 2) : 0);
  for (int i = 0; i < clicks; ++i) onClick.Raise();
  AudioMgr::PlaySound(SoundName::TouchDown);
}

}  // namespace ladle::shell
