// The card of one upgrade task, in the list or as the HUD's hint: what it does, and the button that buys it.
#pragma once

#include "base/signal.h"
#include "shell/widgets/price_button.h"
#include "shell/windows/view.h"

namespace ladle::progression {

class ItemUpgradeTaskCtr : public shell::View {
 public:
  void SetData(int group);
  int GroupId() const { return groupId_; }

  // Has the HUD reveal its button for the upgrades once this task is within reach.
  void CheckFirstTask() const;

 protected:
  void Bind() override;
  void OnEnable() override;
  void OnDisable() override { goldChange_ = {}; }

 private:
  void RefreshCostState();
  void ClickUpgrade();

  int groupId_ = 0;
  bool isInit_ = false;
  engine::Handle<shell::PriceButton> btUpgrade_;
  engine::Handle<engine::Node> guideArrow_;
  base::Subscription goldChange_;
};

}  // namespace ladle::progression
