/*
 * Puts a set of DownloadViews in a window and drives it from the pack's signals. The buttons are
 * connected once in Initialized, while the pack's signals are held in whileOpen_ from
 * OnShowSetData until OnBeforeHide.
 */
#include "hud/screens/download_window.h"

#include "core/packs/pack_mgr.h"
#include "shell/windows/back_key.h"

namespace ladle::hud {
namespace {

constexpr float kOfferCancelSeconds = 5;
constexpr float kWindowFailSeconds = 15;

}  // namespace

void DownloadWindow::Initialized() {
  views_ = Find<DownloadViews>("views");
  Keep(views_->onConfirm.Connect([this] { Click_Confirm(); }));
  Keep(views_->onCancel.Connect([this] { Click_Cancel(); }));
  Keep(views_->onDone.Connect([this] { CloseWindow(); }));
}

void DownloadWindow::OnShowSetData(const Request& /*request*/) {
  // Blocks closing by the back key until WindowHided lifts it again.
  shell::BackKey::SetCantUseBackspaceClose(true);
  views_->SetDownloadingPercent("0");
  whileOpen_.push_back(core::PackMgr::onRefreshViewState().Connect([this] { RefreshHud(); }));
  whileOpen_.push_back(core::PackMgr::onDownloadPercent().Connect(
      [this](const std::string& percent) { views_->SetDownloadingPercent(percent); }));
}

void DownloadWindow::RefreshHud() {
  HideConnectButton();
  // False means that the download is waiting for Wi-Fi, so there is no face to show.
  if (!views_->Refresh()) CloseWindow();
}

void DownloadWindow::Click_Confirm() {
  if (!views_->Fetch(kWindowFailSeconds)) return;
  // Each attempt starts without the button. It appears after 5 seconds, and the fetch fails at 15,
  // so an unanswered attempt shows it for about 10.
  HideConnectButton();
  showConnectButton_ = Invoke(kOfferCancelSeconds, [this] { SetShown("viewConnectButton", true); });
}

void DownloadWindow::Click_Cancel() {
  DownloadViews::CancelFetch();
  CloseWindow();
}

void DownloadWindow::HideConnectButton() {
  showConnectButton_.Cancel();
  SetShown("viewConnectButton", false);
}

void DownloadWindow::OnBeforeHide() {
  // Dropping the subscriptions keeps later state and percent signals from reaching a window that
  // is closing.
  whileOpen_.clear();
  views_->StopWaiting();
}

void DownloadWindow::WindowHided() { shell::BackKey::SetCantUseBackspaceClose(false); }

}  // namespace ladle::hud
