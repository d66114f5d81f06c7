/*
 * Builds one row per level once, then refreshes the rows at each showing and scrolls to the
 * player's level when the window is up. Rows are made in level order, so that a child's index can
 * serve as its level.
 */
#include "inventory/boxes/free_box_help_window.h"

#include <algorithm>

#include "core/data/data_mgr.h"
#include "core/records/bean_player.h"
#include "core/tables/data_free_box.h"
#include "engine/templates/templates.h"
#include "engine/ui/scroll_view.h"
#include "inventory/boxes/item_free_box_help_ctr.h"
#include "shell/widgets/ui_utils.h"

namespace ladle::inventory {

void FreeBoxHelpWindow::Initialized() {
  auto& content = Find("srItems/content");
  for (int lv = 0; lv < core::DataMgr::dataFreeBox().GetMaxLv(); ++lv) {
    engine::Instantiate("ItemFreeBoxHelpCtr", content).Get<ItemFreeBoxHelpCtr>()->SetLv(lv);
  }
}

void FreeBoxHelpWindow::OnShowSetData(const Request& /*request*/) {
  // Holds the list still until WindowShowed frees the vertical axis.
  Find<engine::ScrollView>("srItems").SetAxes(false, false);
  for (auto* row : Find("srItems/content").GetAll<ItemFreeBoxHelpCtr>()) row->UpdateHud();
}

void FreeBoxHelpWindow::WindowShowed() {
  auto& list = Find<engine::ScrollView>("srItems");
  list.SetAxes(false, true);
  auto& content = Find("srItems/content");
  // Without rows the clamp's upper bound would be -1, below its lower one, which std::clamp
  // doesn't allow.
  if (content.ChildCount() == 0) return;
  const int lv = std::clamp(core::DataMgr::beanPlayer().AdsFreeBoxLv(), 0, content.ChildCount() - 1);
  shell::Utils::ScrollRectNavigate(list, content.Child(lv), /*useAction=*/true);
}

}  // namespace ladle::inventory
