// A milestone of the dive: its depth, its rewards and whether the diver has reached it.
#pragma once

#include "core/summer/summer_dive.h"
#include "shell/windows/view.h"

namespace ladle::events {

class ItemSummerDiveLineCtr : public shell::View {
 public:
  void SetData(int id);
  void UpdateHUD();
  // Shows what the dive that reached this milestone paid.
  void ShowGrants(const core::SummerDiveResult& dive);
  int GetMeter() const { return meter_; }

 private:
  int id_ = 0;
  int meter_ = 0;
  int shownRewards_ = 0;
};

}  // namespace ladle::events
