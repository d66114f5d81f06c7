// After a long absence: the players who took the player on as their helper meanwhile, a gem each.
#pragma once

#include <vector>

#include "core/requests/progression_requests.h"
#include "progression/staff/invite_rewards.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

class InviteRewardWindow;

class ItemInviteRewardCtr : public shell::View {
 public:
  void SetData(InviteRewardWindow& window, int index);

 protected:
  void Bind() override;

 private:
  engine::Handle<InviteRewardWindow> window_;
  int index_ = 0;
};

class InviteRewardWindow : public shell::BaseWindow<InviteRewardWindow, core::InviteRewardRequest> {
 public:
  void CloseWindow() override;
  InviteRewards& rewards() { return rewards_; }

 protected:
  void OnShowSetData(const Request& request) override;
  void WindowShowed() override;
  void WindowHided() override;

 private:
  void InitPlayer();

  bool closeShowPack_ = false;
  InviteRewards rewards_;
};

}  // namespace ladle::progression
