// What a component implements to receive input. The pointer's events go to the nearest such component
// on or above the node that was hit.
#pragma once

#include <string_view>

#include "engine/math/vec2.h"

namespace ladle::engine {

// In screen space.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;
  Vec2 pressedAt;
};

class PointerTarget {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}

  // Also when a drag takes the press over.
  virtual void OnPointerUp(const PointerEvent&) {}

  // After OnPointerUp, when the press ended where it began and was no drag.
  virtual void OnPointerClick(const PointerEvent&) {}

  // While it is held.
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~PointerTarget() = default;
};

class DragTarget {
 public:
  // A drag or a turn of the wheel that it declines goes to the next target above.
  virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
  virtual bool OnWheel(float /*notchesUp*/) { return false; }

  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragTarget() = default;
};

enum class Key { Escape, Backspace, Delete, Enter, Left, Right, Home, End, SelectAll, Copy, Cut, Paste };

class KeyTarget {
 public:
  virtual void OnKey(Key key) = 0;
  virtual void OnText(std::string_view text) = 0;

  // What an input method is still putting together.
  virtual void OnComposition(std::string_view text) = 0;
  virtual void OnFocusLost() = 0;

 protected:
  ~KeyTarget() = default;
};

}  // namespace ladle::engine
