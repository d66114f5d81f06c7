// Opens and closes a sub-panel inside a window the way that windows do.
#pragma once

#include <functional>
#include <string>

#include "engine/view/groups.h"

namespace ladle::shell {

// Its node has a CanvasGroup. Attributes: panel, the name of the part that scales ("Panel"); shade, that of
// the shade around it; closeName, that of its own close button. With one, a tap on the shade presses it, and
// the window's own close button steps back while the panel shows, so that one cross stands on the screen.
class PanelAnimCtr : public engine::Component {
 public:
  // With `addWindow` the back key closes it. `callback` runs when it has opened.
  void ShowWindow(bool addWindow, std::function<void()> callback = {});
  void CloseWindow();

 protected:
  void Load(const engine::Attributes& attributes) override {
    panelName_ = attributes.Text("panel", panelName_);
    shadeName_ = attributes.Text("shade", shadeName_);
    closeName_ = attributes.Text("closeName", closeName_);
  }
  void Bind() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnShadeClick() const;

  std::string panelName_ = "Panel";
  std::string shadeName_;
  std::string closeName_;
  engine::Handle<engine::CanvasGroup> canvasGroup_;
  engine::Handle<engine::Node> panel_;
  engine::Handle<engine::Node> close_;
  engine::Handle<engine::Node> windowClose_;
  engine::Vec2 originalScale_;
  bool canClose_ = false;
  // The window's close button, hidden by this panel, to be shown again when it goes.
  bool isWindowCloseHidden_ = false;
};

}  // namespace ladle::shell
