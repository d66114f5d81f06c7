// The summer dive: the sea from the surface to its bed, the milestones on the way and the diver, who goes
// down a metre for each unit of oxygen. A milestone's box or item shows its window once the diver is there.
#pragma once

#include <vector>

#include "core/requests/event_requests.h"
#include "core/requests/requests.h"
#include "engine/runtime/routine.h"
#include "events/summer/item_summer_dive_line_ctr.h"
#include "shell/windows/base_window.h"

namespace ladle::events {

class SummerDiveWindow : public shell::BaseWindow<SummerDiveWindow, core::SummerDiveRequest> {
 public:
  void RefreshHud() override;
  // Whether the oxygen held reaches the next milestone.
  bool CanShowRedDot() const override;

 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void WindowHided() override;
  void OnDataModifyNotify(core::ChangeNotifys kind) override;
  void OnDestroy() override;
  void Update() override;

 private:
  engine::Routine Diving();
  void Click_Diving();
  float GetDepthMeterY(int meter) const;
  void ShowMeter(int meter);
  void CheckTMeterShow(int meter);
  void ScrollToDiver();
  void SetBusy(bool isBusy);

  std::vector<engine::Handle<ItemSummerDiveLineCtr>> itemSummerDiveLineCtrs_;
  bool isDiving_ = false;
  core::HeldRequests shown_;  // the box or card of the milestone being reached, which waits for the diver
};

}  // namespace ladle::events
