// The list of the restaurant's upgrade tasks, below the piggy bank that they fill.
#pragma once

#include <vector>

#include "core/requests/progression_requests.h"
#include "progression/upgrades/item_upgrade_task_ctr.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

// Attribute: panelPiggyBankY, where the panel stands while it holds the piggy bank.
class UpgradeTaskWindow : public shell::BaseWindow<UpgradeTaskWindow, core::UpgradeTaskRequest> {
 public:
  // Sends a gem from just above that point of the screen to the piggy bank.
  void CreatePiggyBankGems(engine::Vec2 position);

 protected:
  void Load(const engine::Attributes& attributes) override;
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void WindowShowed() override;
  void RefreshHud() override;
  void OnDataModifyNotify(core::ChangeNotifys kind) override;

 private:
  engine::Routine BuildCards();
  void UpdateItems();
  void UpdatePiggyBankState() const;

  float panelPiggyBankY_ = 0;
  float longestList_ = 0;
  std::vector<engine::Handle<ItemUpgradeTaskCtr>> itemUpgradeTaskCtrs_;
  engine::Host builder_;  // unlike the window, it runs on while hidden
};

}  // namespace ladle::progression
