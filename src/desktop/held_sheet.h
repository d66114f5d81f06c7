// A sheet of the desktop's services in front of every scene. It holds the keyboard, so that the back key
// answers it and reaches nothing behind.
#pragma once

#include <string_view>

#include "engine/input/input.h"
#include "engine/input/targets.h"
#include "engine/scene/component.h"

namespace ladle::desktop {

class HeldSheet : public engine::Component, public engine::KeyTarget {
 public:
  void OnKey(engine::Key key) override {
    if (key == engine::Key::Escape || key == engine::Key::Backspace) OnBack();
  }
  void OnText(std::string_view) override {}
  void OnComposition(std::string_view) override {}
  void OnFocusLost() override {}

 protected:
  virtual void OnBack() = 0;

  void HoldKeyboard() { engine::Input().Focus(this); }
  // Lets the keyboard go, and the sheet with it.
  void Close() {
    if (engine::Input().Focused() == this) engine::Input().Focus(nullptr);
    GetNode().Destroy();
  }
};

}  // namespace ladle::desktop
