// The contents of the bubble that sells a machine's levels, and shows what each one brought.
#pragma once

#include <string_view>

#include "floor/kitchen/machine_ctr.h"
#include "hud/bubbles/star_progress_state.h"
#include "shell/widgets/price_button.h"

namespace ladle::hud {

class MachineUpgradeCtr : public shell::View {
 public:
  void Show(floor::MachineCtr& machine);

  // All that gold alone can change.
  void RefreshUpgradeData();

 protected:
  void Bind() override;

 private:
  void ClickUpgrade();
  void RefreshLevel();
  void RefreshRewardIcons(bool isMax) const;
  void ShowCallOuts() const;
  void ShowCallOut(std::string_view name, float delay) const;
  void GetStarGems(const floor::MachineUpgrade& upgrade);

  // Gives the point on the screen from which that icon's reward flies. The icon grows back after a moment.
  engine::Vec2 TakeIcon(std::string_view name) const;

  engine::Handle<floor::MachineCtr> machine_;
  engine::Handle<StarProgressState> starProgressState_;
  engine::Handle<shell::PriceButton> btUpgrade_;
};

}  // namespace ladle::hud
