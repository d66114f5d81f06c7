// The reveal of a pet hatched from an egg. The rule has hatched it already; this only shows it.
#pragma once

#include "core/requests/equip_requests.h"
#include "shell/windows/base_window.h"

namespace ladle::inventory {

class HatchEggWindow : public shell::BaseWindow<HatchEggWindow, core::HatchEggRequest> {
 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void WindowHided() override;

 private:
  void ShowHatchEgg();
  void CloseForgeEquip();
};

// The pets that an egg of one quality can hatch into, each opening its preview.
class EggHelpWindow : public shell::BaseWindow<EggHelpWindow, core::EggHelpRequest> {
 protected:
  void OnShowSetData(const Request& request) override;
};

// One pet of the egg help.
class ItemPetHelpCtr : public shell::View {
 public:
  void SetData(const core::GameDatas::Equip& petData);

 protected:
  void OnStart() override;

 private:
  const core::GameDatas::Equip* petData_ = nullptr;
};

}  // namespace ladle::inventory
