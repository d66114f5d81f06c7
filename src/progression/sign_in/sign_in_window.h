// The daily sign-in: three pages of seven days, each day's card with its reward, its tick once claimed,
// today's claim button and, once today is claimed, the time until tomorrow's.
#pragma once

#include "base/signal.h"
#include "core/requests/feature_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

class SignInWindow : public shell::BaseWindow<SignInWindow, core::SignInRequest> {
 protected:
  void RefreshHud() override;
  void OnDataModifyNotify(core::ChangeNotifys kind) override;
};

// The parts that both kinds of card share. Attribute: dayIndex, 1 to 21.
class SignInCard : public shell::View {
 protected:
  void Load(const engine::Attributes& attributes) override { dayIndex_ = attributes.Int("dayIndex"); }
  void Bind() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void FirstShow() = 0;
  virtual void UpdateState() = 0;
  virtual void OnTick() {}
  // After a claim that the rules took.
  virtual void ShowClaim() {}

  bool IsToday() const;
  bool IsClaimed() const;

  int dayIndex_ = 0;

 private:
  void Click_Rewards();

  bool isShown_ = false;
  base::Subscription signIn_;
  base::Subscription tick_;
};

class ItemSignInCtr : public SignInCard {
 protected:
  void FirstShow() override;
  void UpdateState() override;
  void OnTick() override { RefreshCdTime(); }
  void ShowClaim() override;

 private:
  void RefreshCdTime();
};

class ItemSignInEquipCtr : public SignInCard {
 protected:
  void FirstShow() override;
  void UpdateState() override;
  void ShowClaim() override;
};

}  // namespace ladle::progression
