// The one pointer and the keyboard. The platform reports events here; they reach the scene in the next
// frame's input phase.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/input/targets.h"
#include "engine/input/text_entry.h"
#include "engine/scene/node.h"

namespace ladle::engine {

class InputSystem {
 public:
  InputSystem();

  // --- From the platform; positions are in screen space ---

  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);

  // Ends a press without a click, as when the window loses the focus.
  void PointerCancel();
  void Wheel(Vec2 position, float notchesUp);
  void PressKey(Key key);
  void TypeText(std::string text);
  void ComposeText(std::string text);
  void SetTextEntry(std::unique_ptr<TextEntry> entry) { textEntry_ = std::move(entry); }

  // --- For the game ---

  // Escape, or Backspace outside a text field.
  base::Signal<> backPressed;

  // Every press, with the node that it hit or none, before that node hears of it.
  base::Signal<Node*> pressed;

  bool IsPointerDown() const { return down_; }
  Vec2 PointerPosition() const { return pointer_.position; }

  // Gives the keyboard to a component that is a KeyTarget, or to nobody.
  void Focus(Component* target);
  Component* Focused() const { return focused_.Get(); }
  TextEntry& GetTextEntry() { return *textEntry_; }

 private:
  void Deliver();
  void Press(Vec2 position);
  void Move(Vec2 position);
  void TryToDrag();
  void Release(bool mayClick);
  void TellPressed(void (PointerTarget::*event)(const PointerEvent&));
  void TellDragged(void (DragTarget::*event)(const PointerEvent&));
  KeyTarget* Typist() const;

  std::vector<std::function<void()>> queue_;
  std::unique_ptr<TextEntry> textEntry_ = std::make_unique<TextEntry>();
  base::Subscription delivering_;

  PointerEvent pointer_;
  bool down_ = false;
  bool overPressed_ = false;
  Handle<Node> hit_;
  Handle<Component> pressedTarget_;
  Handle<Component> dragged_;
  Handle<Component> focused_;
};

InputSystem& Input();

}  // namespace ladle::engine
