// The window of the dish boost, which its panel fills.
#pragma once

#include "core/requests/feature_requests.h"
#include "progression/dish_skill/item_skill_select_dish_ctr.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

class ActiveSkillWindow : public shell::BaseWindow<ActiveSkillWindow, core::ActiveSkillRequest> {
 protected:
  void OnShowSetData(const Request& /*request*/) override {
    Find<ItemSkillSelectDishCtr>("itemSkillSelectDishCtr").Show();
  }
};

}  // namespace ladle::progression
