// One skill of the vault: what it does, its value now and at the next level, and the button that raises it.
#pragma once

#include "core/requests/feature_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::progression {

class VaultInfoWindow : public shell::BaseWindow<VaultInfoWindow, core::VaultInfoRequest> {
 protected:
  void Initialized() override { OnClick("btUpgrade", &VaultInfoWindow::Click_Upgrade); }
  void OnShowSetData(const Request& request) override { vaultSkillId_ = request.group; }
  void RefreshHud() override;
  void OnDataModifyNotify(core::ChangeNotifys kind) override;

 private:
  void Click_Upgrade();

  core::VaultGroup vaultSkillId_{};
};

// A skill's value as it is shown: a percentage, a factor or gold, by the table's kind.
std::string VaultValueText(core::VaultGroup group, int level);

}  // namespace ladle::progression
