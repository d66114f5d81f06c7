// The invited helper: the candidates, one candidate's equipment and profit, the hired helper's time, the
// second hire by ad once it is up, and the cooldown before the next list.
#pragma once

#include <optional>
#include <vector>

#include "base/signal.h"
#include "core/requests/floor_requests.h"
#include "core/staff/bean_helper.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

class HelperWindow;

class ItemHelperChooseCtr : public shell::View {
 public:
  void SetData(const core::BeanHelper& helper, int index);

 protected:
  void Bind() override;

 private:
  core::BeanHelper beanHelper_;
};

class HelperWindow : public shell::BaseWindow<HelperWindow, core::HelperRequest> {
 public:
  void ShowViewInfo(const core::BeanHelper* helper);

 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void WindowShowed() override;
  void OnBeforeHide() override { timer_ = {}; }
  void WindowHided() override;
  void OnDataModifyNotify(core::ChangeNotifys kind) override;

 private:
  void BuildRows();
  void UpdateButtonState();
  void RefreshViewInfo();
  void CheckTimeLeft();
  void ShowCooldown();
  void ClickEquip(int type) const;
  void ClickInvite();
  void ClickCloseInviteInfo();
  void ClickGiveUp();
  void ClickAdsAsk();
  void ClickProfit();
  void Click_AdsRefresh();
  void Click_GemsRefresh();

  std::optional<core::BeanHelper> selectBeanHelper_;
  base::Subscription timer_;
};

}  // namespace ladle::progression
