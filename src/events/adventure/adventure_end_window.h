// The end of an adventure. A win shows its chest, which gives up the items already won one tap at a time,
// then lays them out with any key that came with them and takes the player home; a loss takes the player
// home on its own.
#pragma once

#include <optional>
#include <vector>

#include "core/requests/event_requests.h"
#include "engine/audio/audio.h"
#include "inventory/rewards/item_get_equip_ctr.h"
#include "shell/windows/base_window.h"

namespace ladle::events {

class AdventureEndWindow : public shell::BaseWindow<AdventureEndWindow, core::AdventureEndRequest> {
 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;

 private:
  void InitReward(const core::AdventureReward& reward);
  inventory::ItemGetEquipCtr& CreateCard(const char* model);
  void Click_Open();
  engine::Routine ShowSummary();
  void Click_Quit();

  std::vector<engine::Handle<inventory::ItemGetEquipCtr>> itemGetEquipList_;
  std::optional<engine::Voice> openSound_;
  int boxNum_ = 0;
  int showEquipIndex_ = 0;
};

}  // namespace ladle::events
