/*
 * Pops a panel in and out over its window, and keeps the window's own close button hidden while
 * the panel shows. ShowWindow activates the node and allows one CloseWindow, which deactivates it
 * only when the closing motion ends. The hiding and restoring hang on OnEnable and OnDisable, so
 * they also follow a change of activity that comes from elsewhere.
 */
#include "shell/windows/panel_anim_ctr.h"

#include <utility>

#include "engine/ui/button.h"
#include "shell/audio/audio_mgr.h"
#include "shell/windows/back_key.h"
#include "shell/windows/pop_animation.h"

namespace ladle::shell {

void PanelAnimCtr::Bind() {
  canvasGroup_ = Find<engine::CanvasGroup>("");
  panel_ = Find(panelName_);
  originalScale_ = panel_->Scale();
  // A panel without a close button or a shade name leaves the window's close button alone and
  // ignores clicks on a shade.
  if (closeName_.empty() || shadeName_.empty()) return;
  if (engine::Node* close = GetNode().TryFind(closeName_)) close_ = *close;
  if (!close_) return;
  if (engine::Node* window = GetNode().Parent()) {
    if (engine::Node* windowClose = window->TryFind("Panel/btClose")) windowClose_ = *windowClose;
  }
  if (auto* shade = GetNode().TryFind<engine::Button>(shadeName_)) {
    Keep(shade->onClick.Connect([this] { OnShadeClick(); }));
  }
}

void PanelAnimCtr::ShowWindow(bool addWindow, std::function<void()> callback) {
  if (addWindow) BackKey::AddOpenWindow(GetNode(), [this] { CloseWindow(); });
  SetActive(true);
  canClose_ = true;
  PopIn(*canvasGroup_, *panel_, originalScale_, std::move(callback));
}

void PanelAnimCtr::CloseWindow() {
  // The flag drops at the first call, so closing again during the motion does not start a second
  // one.
  if (std::exchange(canClose_, false)) PopOut(*canvasGroup_, *panel_, [this] { SetActive(false); });
}

// As its close button would: whatever the panel does on closing happens once, and only while it can close.
void PanelAnimCtr::OnShadeClick() const {
  if (!close_ || !close_->IsActiveInHierarchy()) return;
  auto* button = close_->Get<engine::Button>();
  if (!button || !button->IsInteractable()) return;
  AudioMgr::PlaySound(SoundName::TouchDown);
  button->onClick.Raise();
}

void PanelAnimCtr::OnEnable() {
  if (!close_ || !windowClose_ || !windowClose_->IsActive()) return;
  windowClose_->SetActive(false);
  // Set only by a panel that hid the button itself, so one that the window had already hidden is
  // not brought back.
  isWindowCloseHidden_ = true;
}

void PanelAnimCtr::OnDisable() {
  if (!std::exchange(isWindowCloseHidden_, false) || !windowClose_) return;
  // Another panel over the same window that still shows keeps the window's close button back until it goes.
  for (const auto& sibling : GetNode().Parent()->Children()) {
    auto* other = sibling->Get<PanelAnimCtr>();
    if (other && other != this && other->close_ && sibling->IsActiveInHierarchy()) {
      // The other panel found the button already hidden and left its own flag unset, so the duty
      // to restore it is handed over here.
      other->isWindowCloseHidden_ = true;
      return;
    }
  }
  windowClose_->SetActive(true);
}

}  // namespace ladle::shell
