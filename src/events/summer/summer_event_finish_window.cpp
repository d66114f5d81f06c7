/*
 * Looks up the summer city's name in the city table and writes it to the window's label.
 */
#include "events/summer/summer_event_finish_window.h"

#include "core/data/data_mgr.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tables/data_city.h"

namespace ladle::events {

void SummerEventFinishWindow::RefreshHud() {
  SetText("tCityName", core::DataMgr::dataCity().GetCityName(core::SummerEventMgr::kCityId));
}

}  // namespace ladle::events
