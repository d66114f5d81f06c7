#include "shell/windows/panel_anim_ctr.h"

#include <utility>

#include "shell/windows/back_key.h"
#include "shell/windows/pop_animation.h"

namespace ladle::shell {

void PanelAnimCtr::Bind() {
  canvasGroup_ = Find<engine::CanvasGroup>("");
  panel_ = Find(panelName_);
  originalScale_ = panel_->Scale();
}

void PanelAnimCtr::ShowWindow(bool addWindow, std::function<void()> callback) {
  if (addWindow) BackKey::AddOpenWindow(GetNode(), [this] { CloseWindow(); });
  SetActive(true);
  canClose_ = true;
  PopIn(*canvasGroup_, *panel_, originalScale_, std::move(callback));
}

void PanelAnimCtr::CloseWindow() {
  if (std::exchange(canClose_, false)) PopOut(*canvasGroup_, *panel_, [this] { SetActive(false); });
}

}  // namespace ladle::shell
