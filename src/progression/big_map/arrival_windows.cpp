/*
 * Both windows close on their one button. The welcome is filled from the current city, not from
 * its request, while the tips window picks its view by the request.
 */
#include "progression/big_map/arrival_windows.h"

#include "core/data/data_mgr.h"
#include "progression/big_map/places.h"
#include "shell/texts/text.h"

namespace ladle::progression {

void NewCityWindow::Initialized() { OnClick("btOkay", &NewCityWindow::CloseWindow); }

void NewCityWindow::RefreshHud() {
  const int city = core::DataMgr::CityId();
  SetSprite("imgCityIcon", CityPicture(city));
  SetText("tWelcome", shell::Text("k_welcome", CityName(city)));
}

void EndlessTipsWindow::Initialized() { OnClick("btOkay", &EndlessTipsWindow::CloseWindow); }

void EndlessTipsWindow::OnShowSetData(const Request& request) {
  // A tip of another kind would leave both views hidden.
  SetShown("viewEndlessOpen", request.tip == core::EndlessTip::EndlessOpen);
  SetShown("viewNewCityOpen", request.tip == core::EndlessTip::NewCityOpen);
}

}  // namespace ladle::progression
