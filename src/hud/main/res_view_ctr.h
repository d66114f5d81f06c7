// The gold and gem counters, and the badge of the profit multiplier.
#pragma once

#include <cstdint>

#include "shell/windows/view.h"

namespace ladle::hud {

class ResViewCtr : public shell::View {
 protected:
  void OnStart() override;

 private:
  void ShowGold() const;
  void CountGems();
  void RefreshProfitMultState() const;

  std::int64_t tempGemValue_ = 0;  // the count last shown
};

}  // namespace ladle::hud
