// Welcomes the player to a restaurant that is not open yet. The only way on is to open it.
#pragma once

#include "shell/windows/base_window.h"

namespace ladle::hud {

struct ShopOpenRequest {};

class ShopOpenWindow : public shell::BaseWindow<ShopOpenWindow, ShopOpenRequest> {
 protected:
  void Initialized() override { OnClick("btOpenShop", &ShopOpenWindow::ClickOpenShop); }
  void OnShowSetData(const ShopOpenRequest& request) override;
  void RefreshHud() override;

 private:
  void ClickOpenShop();
};

}  // namespace ladle::hud
