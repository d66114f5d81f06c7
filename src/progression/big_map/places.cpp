/*
 * Turns city and scene ids into the names, pictures and numbers that the map's views show. An id
 * without a table row gives an empty string or, for a restaurant's title, the "coming soon" text,
 * so callers may ask for places that do not exist yet.
 */
#include "progression/big_map/places.h"

#include "core/data/data_mgr.h"
#include "core/records/endless_mgr.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_city.h"
#include "core/tables/data_scenes.h"
#include "shell/texts/text.h"

namespace ladle::progression {

using core::DataMgr;

std::string CityName(int cityId) {
  const core::DataCity& cities = DataMgr::dataCity();
  // The row is looked up first, so GetCityName is not called for an id that has none.
  return cities.GetCityData(cityId) ? cities.GetCityName(cityId) : "";
}

std::string CityPicture(int cityId) {
  const core::GameDatas::City* row = DataMgr::dataCity().GetCityData(cityId);
  return row ? core::Settings().GetCitySampleIcon(row->IconName) : "";
}

std::string EndlessPicture() { return core::Settings().GetCitySampleIcon("ui_wuxian"); }

std::string SceneTitle(int sceneId) {
  const core::DataScenes& scenes = DataMgr::dataScenes();
  return scenes.GetScene(sceneId) ? scenes.GetSceneName(sceneId) : shell::Text("k_comingsoon");
}

std::string ScenePicture(int sceneId) {
  const core::GameDatas::Scenes* row = DataMgr::dataScenes().GetScene(sceneId);
  return row ? row->IconName : "";
}

// Scene 2 of city 0 reads "1-3" in normal play. In the endless mode the endless count replaces the
// city, so count 4 gives "4-3", and other modes show a plain "3".
std::string SceneNumber(int sceneId) {
  switch (DataMgr::gameMode()) {
    case core::GameMode::Normal:
      return base::Format("{0}-{1}", DataMgr::CityId() + 1, sceneId + 1);
    case core::GameMode::Endless:
      return base::Format("{0}-{1}", core::EndlessMgr::EndlessCount.Get(), sceneId + 1);
    default:
      return std::to_string(sceneId + 1);
  }
}

}  // namespace ladle::progression
