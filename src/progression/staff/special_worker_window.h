// The special workers: called onto the floor free the first time and for an ad after that, with the
// abilities of their level.
#pragma once

#include <optional>

#include "core/requests/floor_requests.h"
#include "shell/windows/base_window.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::progression {

class SpecialWorkerWindow : public shell::BaseWindow<SpecialWorkerWindow, core::SpecialWorkerRequest> {
 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void RefreshHud() override;
  void OnDataModifyNotify(core::ChangeNotifys kind) override;

 private:
  void Click_FreeInvite(bool isFree);
  void Click_Invite();

  bool isActivateTimeVault_ = false;
};

// Every level's ability at once.
class ViewUpgradeToMaxCtr : public shell::View {
 public:
  void ShowWindow();
};

// One level, and whether the player has reached it. Attribute: lv.
class ItemWorkerAbilityCtr : public shell::View {
 protected:
  void Load(const engine::Attributes& attributes) override { lv_ = attributes.Int("lv"); }
  void OnEnable() override;

 private:
  int lv_ = 0;
};

// The ability lines of a panel: one per level up to the player's (all of them with `level` unset), then
// the line of the extra workers.
void ShowWorkerAbilities(engine::Node& panel, std::optional<int> level);

}  // namespace ladle::progression
