/*
 * Shows cities as islands, each a picture and a name, with the endless mode standing in as one
 * more island. The map's header reads the current city and game mode as it is created, then adds
 * the neighbours in normal play. The flight's two ends use the same island view but choose their
 * city at the start, by the kind of flight.
 */
#include "progression/big_map/city_views.h"

#include <utility>

#include "core/data/data_mgr.h"
#include "core/data/feature_state.h"
#include "core/records/endless_mgr.h"
#include "core/tables/data_scenes.h"
#include "engine/ui/slider.h"
#include "progression/big_map/places.h"
#include "shell/feedback/tips_mgr.h"
#include "shell/texts/my_text.h"
#include "shell/texts/text.h"

namespace ladle::progression {

using core::DataMgr;
using core::EndlessMgr;
using core::GameMode;

namespace {

// City 2 in normal play reads "3 - " and its name, as ids count from zero. In the endless mode the
// endless count takes the place of the number.
std::string CityHeading() {
  const int city = DataMgr::CityId();
  if (DataMgr::gameMode() == GameMode::Endless)
    return base::Format("{0} - {1}", EndlessMgr::EndlessCount.Get(), shell::Text("k_endlessMode"));
  // The cities of the events have no number.
  return city < 0 ? CityName(city) : base::Format("{0} - {1}", city + 1, CityName(city));
}

}  // namespace

void CityIsland::ShowCity(int cityId) {
  Show(CityPicture(cityId), [cityId] { return CityName(cityId); });
}

void CityIsland::ShowEndlessMode() {
  Show(EndlessPicture(), [] { return shell::Text("k_endlessMode"); });
}

void CityIsland::Show(const std::string& picture, std::function<std::string()> name) {
  SetSprite("imgCityIcon", picture);
  Find<shell::MyText>("tCityName").SetT([name = std::move(name)](auto& label) { label.SetText(name()); });
}

void ItemBigMapCityCtr::OnCreate() {
  const int city = DataMgr::CityId();
  const bool isEndless = DataMgr::gameMode() == GameMode::Endless;
  // CityHeading is passed as a function, so number, mode and name are all read again when the
  // label is.
  Find<CityIsland>("here").Show(isEndless ? EndlessPicture() : CityPicture(city), CityHeading);
  Find<shell::MyText>("tCaption").SetT([city](auto& label) { label.SetText(CityName(city)); });
  ShowNeighbours();
  OnClick("ahead/btAhead", [] { shell::TipsMgr::CreateTips(shell::Text("k_cityAheadTip")); });

  // Scene ids count from zero, so scene 1 of 5 reads "2/5" and fills the bar to 0.4.
  const int reached = DataMgr::SceneId() + 1;
  const int count = DataMgr::dataScenes().GetCitySceneCount(city);
  SetText("tCityProgress", base::Format("{0}/{1}", reached, count));
  // Without the casts this would divide whole numbers and stay at 0 until the last restaurant.
  Find<engine::Slider>("cityBar").SetValue(static_cast<float>(reached) / static_cast<float>(count));
}

// Only normal play follows a known route.
void ItemBigMapCityCtr::ShowNeighbours() {
  const int city = DataMgr::CityId();
  const bool hasRoute = DataMgr::gameMode() == GameMode::Normal;
  SetShown("behind", hasRoute && city > 0);
  SetShown("ahead", hasRoute);
  if (!hasRoute) return;

  // City 0 has nothing before it, and its "behind" view was hidden above.
  if (city > 0) Find<CityIsland>("behind/island").ShowCity(city - 1);
  auto& next = Find<CityIsland>("ahead/island");
  // Where no further city is to be had, the island ahead is the endless mode.
  DataMgr::IsNewCityUpdate() ? next.ShowCity(city + 1) : next.ShowEndlessMode();
}

void ItemFlyingCityCtr::OnStart() {
  const core::RunFlags& flags = core::Flags();
  // This case comes first, as the destination is then no city at all.
  if (flags.isFlyToEndless) return isNextCity_ ? ShowEndlessMode() : ShowCity(DataMgr::CityId());
  // The endless mode has drawn its next city before the flight starts; normal play moves when it ends.
  if (EndlessMgr::InEndless.Get() == 1)
    return ShowCity(isNextCity_ ? DataMgr::CityId() : flags.currEndlessCityId);
  // With CurrCity 3 the flight starts at 3 and ends at 4.
  ShowCity(DataMgr::CurrCity() + (isNextCity_ ? 1 : 0));
}

}  // namespace ladle::progression
