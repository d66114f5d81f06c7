// Opens and closes a sub-panel inside a window the way that windows do.
#pragma once

#include <functional>

#include "engine/view/groups.h"

namespace ladle::shell {

// Its node has a CanvasGroup. Attribute: panel, the name of the part that scales ("Panel").
class PanelAnimCtr : public engine::Component {
 public:
  // With `addWindow` the back key closes it. `callback` runs when it has opened.
  void ShowWindow(bool addWindow, std::function<void()> callback = {});
  void CloseWindow();

 protected:
  void Load(const engine::Attributes& attributes) override {
    panelName_ = attributes.Text("panel", panelName_);
  }
  void Bind() override;

 private:
  std::string panelName_ = "Panel";
  engine::Handle<engine::CanvasGroup> canvasGroup_;
  engine::Handle<engine::Node> panel_;
  engine::Vec2 originalScale_;
  bool canClose_ = false;
};

}  // namespace ladle::shell
