/*
 * Fills one milestone row from the dive table and redraws it against the depth reached so far.
 * SetData has to come first, since the later refreshes compare with the depth it stores and redraw
 * the reward slots it fills.
 */
#include "events/summer/item_summer_dive_line_ctr.h"

#include <fmt/core.h>

#include "core/data/data_mgr.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tables/data_dive.h"
#include "events/summer/summer_slots.h"
#include "shell/texts/my_text.h"
#include "shell/texts/text.h"

namespace ladle::events {

void ItemSummerDiveLineCtr::SetData(int id) {
  const core::GameDatas::DiveEvent* row = core::DataMgr::dataDive().GetDiveData(id);
  // An unknown id leaves the row as it was.
  if (!row) return;
  id_ = id;
  meter_ = row->targetDistance;
  shownRewards_ = ShowSummerRewards(*this, "rewardsList", core::ParseSummerRewards(row->reward));
  GetNode().SetName(fmt::format("iLine_{}m", meter_));
  Find<shell::MyText>("tDepth").SetT([meter = meter_](shell::MyText& text) {
    text.SetText(fmt::format("{}{}", meter, shell::Text("k_meter")));
  });
  UpdateHUD();
}

void ItemSummerDiveLineCtr::UpdateHUD() {
  // Reaching the exact depth counts: at 50 metres the 50 metre mark is shown.
  SetShown("iGet", core::SummerEventMgr::SummerDivingMeter.Get() >= meter_);
  UpdateSummerRewards(*this, "rewardsList");
}

void ItemSummerDiveLineCtr::ShowGrants(const core::SummerDiveResult& dive) {
  ShowSummerGrants(*this, "rewardsList", dive.grants);
}

}  // namespace ladle::events
