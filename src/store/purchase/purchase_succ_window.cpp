/*
 * Shows one delivered product at a time and keeps later requests in waiting_. OnShowSetData takes
 * the id and the follow-up from the request, and CloseWindow uses both before it shows the front
 * of the queue, so purchases appear in the order they came.
 */
#include "store/purchase/purchase_succ_window.h"

#include <utility>

#include "core/data/data_mgr.h"
#include "core/notify/change_notify.h"
#include "core/tables/data_shop.h"
#include "shell/audio/audio_mgr.h"
#include "shell/texts/text.h"
#include "store/purchase/purchase_effects.h"

namespace ladle::store {

void PurchaseSuccWindow::Initialized() {
  SetCanClickShieldClose(false);
  OnClick("btOkay", &PurchaseSuccWindow::CloseWindow);
}

void PurchaseSuccWindow::ShowWindow(const Request& request) {
  if (IsWindowShowed()) {
    waiting_.push_back(request);
  } else {
    BaseWindow::ShowWindow(request);
  }
}

void PurchaseSuccWindow::OnShowSetData(const Request& request) {
  purchaseId_ = request.purchaseId;
  actionPurchaseSucc_ = request.followUp;
  SetSprite("iItemIcon", ProductPicture(purchaseId_));
  shell::AudioMgr::PlaySound(shell::SoundName::GetGems);
}

void PurchaseSuccWindow::RefreshHud() {
  const core::GameDatas::Shop* shop = core::DataMgr::dataShop().GetShop(purchaseId_);
  SetText("tInfo", shop ? shell::Text(shop->NameKey) : "");
}

void PurchaseSuccWindow::CloseWindow() {
  if (!IsWindowShowed()) return;
  // Emptied before anything else runs, so a second close cannot run the same follow-up again.
  const auto followUp = std::exchange(actionPurchaseSucc_, nullptr);
  BaseWindow::CloseWindow();
  if (const core::GameDatas::Shop* shop = core::DataMgr::dataShop().GetShop(purchaseId_))
    PlayPurchaseFlies(*shop);
  if (followUp) followUp();
  core::ChangeNotify::OnDataChangeHandle(core::ChangeNotifys::OkPurchaseSuccess);
  // The follow-up or a listener may have shown this window again; the queue then waits for that
  // close.
  if (waiting_.empty() || IsWindowShowed()) return;
  const Request next = std::move(waiting_.front());
  waiting_.pop_front();
  ShowWindow(next);
}

}  // namespace ladle::store
