/*
 * Turns what the platform reports into calls on components. The public reports only queue
 * closures, which Deliver runs in order when the frame loop raises its input signal. Press picks
 * the target under the pointer, Move may turn the press into a drag, and Release ends both;
 * between them they share the pointer's state and the handles to the pressed and dragged
 * components.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/input/hit_test.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/guard.h"
#include "engine/runtime/service.h"
#include "engine/view/camera.h"
#include "engine/view/groups.h"

namespace ladle::engine {
namespace {

constexpr float kDragThreshold = 20;

// What nothing in the world takes goes to the camera; the UI keeps everything to itself.
template <class Accepts>
Component* DragTargetFor(const Node* hit, Accepts accepts) {
  if (Component* target = NearestTarget<DragTarget>(hit, accepts)) return target;
  const Camera* camera = Camera::Main();
  // A hit inside a Canvas stops here even if nothing there wants the drag.
  if (!camera || (hit && hit->GetInParents<Canvas>())) return nullptr;
  return NearestTarget<DragTarget>(&camera->GetNode(), accepts);
}

}  // namespace

InputSystem::InputSystem() : delivering_(Service<FrameLoop>().input.Connect([this] { Deliver(); })) {}

void InputSystem::Deliver() {
  // The queue is emptied before any event runs, so one that a handler adds waits for the next
  // delivery and does not disturb this loop.
  for (const auto& event : std::exchange(queue_, {})) Guarded(event);
}

void InputSystem::PointerDown(Vec2 position) {
  queue_.emplace_back([=, this] { Press(position); });
}

void InputSystem::PointerMove(Vec2 position) {
  queue_.emplace_back([=, this] { Move(position); });
}

void InputSystem::PointerUp(Vec2 position) {
  // The move goes first, so that Release tests for a click at the final position and a drag gets
  // its last step.
  PointerMove(position);
  queue_.emplace_back([this] { Release(true); });
}

void InputSystem::PointerCancel() {
  queue_.emplace_back([this] { Release(false); });
}

void InputSystem::Wheel(Vec2 position, float notchesUp) {
  queue_.emplace_back([=] {
    // The search itself delivers the wheel: it calls OnWheel on one target after another until one
    // returns true.
    DragTargetFor(HitTest(position), [=](DragTarget& target) { return target.OnWheel(notchesUp); });
  });
}

void InputSystem::PressKey(Key key) {
  queue_.emplace_back([=, this] {
    // While a component has the keyboard, Escape and Backspace go to it and `backPressed` stays
    // silent.
    if (KeyTarget* typist = Typist()) {
      typist->OnKey(key);
    } else if (key == Key::Escape || key == Key::Backspace) {
      backPressed.Raise();
    }
  });
}

void InputSystem::TypeText(std::string text) {
  queue_.emplace_back([this, text = std::move(text)] {
    if (KeyTarget* typist = Typist()) typist->OnText(text);
  });
}

void InputSystem::ComposeText(std::string text) {
  queue_.emplace_back([this, text = std::move(text)] {
    if (KeyTarget* typist = Typist()) typist->OnComposition(text);
  });
}

KeyTarget* InputSystem::Typist() const { return dynamic_cast<KeyTarget*>(focused_.Get()); }

void InputSystem::Focus(Component* target) {
  if (focused_ == target) return;
  KeyTarget* previous = Typist();
  // Changed before OnFocusLost is called, so that a handler there sees the new focus, and its own
  // Focus(nullptr) returns at once if nothing has it.
  focused_ = target;
  if (target) {
    textEntry_->Begin(ToScreen(target->GetNode()).Bounds(target->GetNode().LocalRect()));
  } else {
    textEntry_->End();
  }
  if (previous) previous->OnFocusLost();
}

void InputSystem::Press(Vec2 position) {
  // Ends a press that is still open, without a click, before its state is overwritten.
  Release(false);
  down_ = overPressed_ = true;
  pointer_ = {.position = position, .pressedAt = position};
  hit_ = HitTest(position);
  pressedTarget_ = NearestTarget<PointerTarget>(hit_.Get());
  if (focused_ != pressedTarget_) Focus(nullptr);
  pressed.Raise(hit_.Get());
  TellPressed(&PointerTarget::OnPointerDown);
}

void InputSystem::Move(Vec2 position) {
  // The exchange yields the old position: from (10, 10) to (13, 14) the delta is (3, 4).
  pointer_.delta = position - std::exchange(pointer_.position, position);
  if (!down_ || pointer_.delta == Vec2{}) return;
  if (!dragged_) TryToDrag();
  TellDragged(&DragTarget::OnDrag);
  if (!pressedTarget_) return;
  const bool over = pressedTarget_ == NearestTarget<PointerTarget>(HitTest(position));
  if (std::exchange(overPressed_, over) != over) {
    TellPressed(over ? &PointerTarget::OnPointerEnter : &PointerTarget::OnPointerExit);
  }
}

void InputSystem::TryToDrag() {
  const Vec2 travel = pointer_.position - pointer_.pressedAt;
  if (Length(travel) < kDragThreshold) return;
  dragged_ = DragTargetFor(hit_.Get(), [=](const DragTarget& target) { return target.WantsDrag(travel); });
  if (!dragged_) return;
  // When another component takes the drag, the pressed one hears OnPointerUp now and is dropped,
  // so Release will not tell it again. If it is the same one, it hears that at the end.
  if (dragged_ != pressedTarget_) {
    TellPressed(&PointerTarget::OnPointerUp);
    pressedTarget_ = nullptr;
  }
  // The first step covers all the way from the press, so the distance under the threshold is not
  // lost. Move then sends OnDrag with this same delta.
  pointer_.delta = travel;
  TellDragged(&DragTarget::OnBeginDrag);
}

void InputSystem::Release(bool mayClick) {
  if (!std::exchange(down_, false)) return;
  // Worked out before OnPointerUp, whose handler may change what lies under the pointer.
  const bool clicked = mayClick && !dragged_ && pressedTarget_ &&
                       pressedTarget_ == NearestTarget<PointerTarget>(HitTest(pointer_.position));
  TellPressed(&PointerTarget::OnPointerUp);
  if (clicked) TellPressed(&PointerTarget::OnPointerClick);
  TellDragged(&DragTarget::OnEndDrag);
  pressedTarget_ = dragged_ = nullptr;
}

void InputSystem::TellPressed(void (PointerTarget::*event)(const PointerEvent&)) {
  if (!pressedTarget_ || !pressedTarget_->IsActiveAndEnabled()) return;
  // The cast holds because Press takes the component from NearestTarget<PointerTarget>, which
  // makes the same cast.
  Guarded([&] { (dynamic_cast<PointerTarget&>(*pressedTarget_).*event)(pointer_); });
}

void InputSystem::TellDragged(void (DragTarget::*event)(const PointerEvent&)) {
  if (!dragged_ || !dragged_->IsActiveAndEnabled()) return;
  Guarded([&] { (dynamic_cast<DragTarget&>(*dragged_).*event)(pointer_); });
}

InputSystem& Input() { return Service<InputSystem>(); }

}  // namespace ladle::engine
