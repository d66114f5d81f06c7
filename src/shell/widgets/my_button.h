// The game's button: it clicks audibly, shrinks under the finger, and can repeat while it is held.
#pragma once

#include <functional>
#include <utility>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace ladle::shell {

// Attributes: useScaleAction, useLongClick; matGray, to grey its node's image while it is disabled.
class MyButton : public engine::Button {
 public:
  // Called whenever a press ends. It replaces the one before.
  void AddTouchUpListener(std::function<void()> callback) { touchUpCallBack_ = std::move(callback); }

  // Repeats without a floor to the interval, and in bursts after two seconds.
  void SetFeedFoodTimeInterval();

  void SetInteractable(bool interactable) override;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;

 protected:
  bool IsPressed() const { return isPointerDown_; }

  // After it is pressed, released, enabled or disabled.
  virtual void ShowState();

  void Load(const engine::Attributes& attributes) override;
  void Bind() override;
  void OnDisable() override;

 private:
  engine::Routine RepeatWhileHeld();
  void Repeat(float held);
  void EndPress();
  void ScaleTo(float factor);

  bool useScaleAction_ = true;
  bool useLongClick_ = false;
  bool matGray_ = false;
  bool useWhileClick_ = false;
  float longClickIntervalTimeMin_ = 0.01f;
  float smooth_ = 0.5f;
  float londClickDelayTime_ = 0.085f;

  bool isPointerDown_ = false;
  bool wasLongPress_ = false;
  engine::Vec2 scale_{1, 1};
  engine::Tween scaling_;
  engine::Task repeating_;
  std::function<void()> touchUpCallBack_;
};

}  // namespace ladle::shell
