// The daily and the weekly tasks on two tabs, each with its row for finishing them all, and the card of
// an item that a claim has brought.
#pragma once

#include <deque>

#include "core/requests/equip_requests.h"
#include "core/requests/feature_requests.h"
#include "core/requests/screen_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

class TaskWindow : public shell::BaseWindow<TaskWindow, core::TaskRequest> {
 public:
  static bool FinishDailyTask();
  static bool FinishWeeklyTask();
  bool CanShowRedDot() const override { return FinishDailyTask() || FinishWeeklyTask(); }

  void InitTaskItem();
  // The card of an item that has been credited already: it flies to the HUD's equipment button.
  void ShowGetEquip(const core::ShowGetEquipRequest& request);

 protected:
  void OnCreate() override;
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void WindowShowed() override;
  void OnBeforeHide() override {
    taskHud_ = {};
    taskList_ = {};
  }
  void RefreshHud() override;

 private:
  void PlayNextCard();

  // It stands beside the window, so that cards show whichever window sent them.
  engine::Handle<engine::Node> pGetEquip_;
  std::deque<core::ShowGetEquipRequest> cards_;
  bool isPlaying_ = false;
  base::Subscription taskHud_;
  base::Subscription taskList_;
};

}  // namespace ladle::progression
