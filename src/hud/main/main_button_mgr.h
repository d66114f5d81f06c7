// The main HUD: the ring of buttons around the restaurant. It applies the tables of hud/buttons/ to its
// template twice a second, and at the end of each frame in which anything was announced.
#pragma once

#include <vector>

#include "core/notify/change_notifys.h"
#include "hud/main/button_view.h"
#include "shell/windows/hud.h"

namespace ladle::hud {

class MainButtonMgr : public shell::Hud {
 public:
  void SetShowButton(shell::ButtonName name) override;
  void ShowInvestorButton(bool isShow) override;
  void ShowSpeedUpButton(bool isShow) override;
  void RefreshButtons() override;

 protected:
  void Bind() override;
  void OnStart() override;
  void LateUpdate() override;

 private:
  void OnDataModifyNotify(core::ChangeNotifys kind);
  void RefreshGuide(bool isWindowOpen) const;
  void RefreshUpgradeHint(bool isWindowOpen) const;

  std::vector<ButtonView> buttons_;
  engine::Node* btUpgradeTask_ = nullptr;
  engine::Node* btBox_ = nullptr;
  engine::Node* upgradeHint_ = nullptr;
  bool hasStarted_ = false;
  bool isStale_ = false;
  // The restaurant was completed while a window was open, which the event's tasks are still to hear of.
  bool isEventTaskFinishDue_ = false;
};

}  // namespace ladle::hud
