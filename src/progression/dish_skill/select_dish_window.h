// The dishes of this restaurant, one of which the boost will favour; those not yet bought are locked.
#pragma once

#include "core/requests/feature_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

class ItemSelectFoodCtr : public shell::View {
 public:
  void SetData(int group);

 protected:
  void Bind() override;
  void OnEnable() override { RefreshData(); }

 private:
  void RefreshData();

  int groupId_ = -1;
};

class SelectDishWindow : public shell::BaseWindow<SelectDishWindow, core::SelectDishRequest> {
 protected:
  void Initialized() override;
};

}  // namespace ladle::progression
