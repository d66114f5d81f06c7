/*
 * Keeps the back key from closing windows and counts dots until CancelPurchase arrives, then
 * reports the failure and closes. The notification only sets a flag, which CountDots sees after
 * its current half-second wait.
 */
#include "shell/feedback/waitting_window.h"

#include "shell/feedback/tips_mgr.h"
#include "shell/texts/text.h"
#include "shell/windows/back_key.h"

namespace ladle::shell {

void WaittingWindow::OnShowSetData(const Request&) {
  BackKey::SetCantUseBackspaceClose(true);
  dots_ = 0;
  isCancel_ = false;
}

void WaittingWindow::RefreshHud() { SetText("tInfo", Text("k_loadingData").append(dots_, '.')); }

void WaittingWindow::WindowShowed() {
  // A routine left from an earlier showing would count the same dots at double pace.
  StopAllRoutines();
  StartRoutine(CountDots());
}

void WaittingWindow::WindowHided() { BackKey::SetCantUseBackspaceClose(false); }

void WaittingWindow::OnDataModifyNotify(core::ChangeNotifys kind) {
  if (kind == core::ChangeNotifys::CancelPurchase) isCancel_ = true;
}

engine::Routine WaittingWindow::CountDots() {
  constexpr int kMostDots = 3;
  while (!isCancel_) {
    co_await engine::Seconds(0.5f);
    // Runs 1, 2, 3, 0.
    dots_ = (dots_ + 1) % (kMostDots + 1);
    RefreshHud();
  }
  TipsMgr::CreateTips(Text("k_purchaseFail"));
  CloseWindow();
}

}  // namespace ladle::shell
