/*
 * Builds one entry per machine when the window is initialized. A click on an entry chooses its
 * dish for the boost, and its lock is read anew whenever the entry is enabled.
 */
#include "progression/dish_skill/select_dish_window.h"

#include "core/data/data_mgr.h"
#include "core/records/bean_chapter.h"
#include "core/tables/data_machine.h"
#include "engine/templates/templates.h"
#include "engine/ui/button.h"
#include "progression/dish_skill/dish_boost.h"

namespace ladle::progression {

using core::DataMgr;

void ItemSelectFoodCtr::Bind() {
  OnClick("", [this] {
    // A refused choice, for instance during a cool-down, leaves the window open.
    if (!ChooseBoostDish(groupId_)) return;
    shell::Close<core::SelectDishRequest>();
  });
}

void ItemSelectFoodCtr::SetData(int group) {
  groupId_ = group;
  GetNode().SetName("ItemSelectFood_" + std::to_string(group));
  SetSprite("imgIcon", DataMgr::beanChapter().GetFoodIconName(group));
  // Activation comes last, because OnEnable refreshes the lock and needs the group and its icon to
  // be set.
  GetNode().SetActive(true);
}

void ItemSelectFoodCtr::RefreshData() {
  // The group is -1 until SetData has run, and there is no machine to look up yet.
  if (groupId_ < 0) return;
  const bool isLocked = DataMgr::beanChapter().GetMachineLv(groupId_) <= 0;
  SetShown("viewLock", isLocked);
  Find<engine::Button>("").SetInteractable(!isLocked);
}

void SelectDishWindow::Initialized() {
  // The machines are the restaurant's, and so is this window, which is made again with the floor.
  for (const auto& machine : DataMgr::GetData<core::DataMachine>()->machines()) {
    engine::Instantiate("ItemSelectFoodCtr", Find("dishes"), false)
        .Get<ItemSelectFoodCtr>()
        ->SetData(machine.Group);
  }
}

}  // namespace ladle::progression
