/*
 * Loads the scenes of all cities and prepares two things beside them: the parsed renovation costs
 * and a scene count for each city. Single lookups pass through GetScene, which hides locked
 * scenes, while the city list and count read the table without that filter.
 */
#include "core/tables/data_scenes.h"

#include "core/data/data_mgr.h"
#include "core/tables/localised.h"
#include "core/tables/table_loader.h"

namespace ladle::core {

using GameDatas::Scenes;

namespace {

std::string NameOfScene(const Scenes& row) {
  return Localised({row.SceneName, row.SceneNameCn, row.SceneNameTw, row.SceneNameFr, row.SceneNameDe,
                    row.SceneNameEs, row.SceneNamePt, row.SceneNameIt, row.SceneNameRu, row.SceneNameJa,
                    row.SceneNameKo});
}

}  // namespace

// A scene number is looked up within its city, so both go into one key: city 2, scene 3 gives 2 *
// 2^32 + 3.
DataScenes::DataScenes()
    : scenes_(LoadDatas<Scenes>(), [](const Scenes& row) { return PairKey(row.CityGroup, row.Group); }) {
  for (const Scenes& row : scenesList()) {
    // One cost is added per row, locked or not, so that a row and its cost share an index.
    renovateCosts_.emplace_back(row.RenovateCost);
    ++sceneCounts_[row.CityGroup];
  }
}

std::vector<const Scenes*> DataScenes::GetCityScenes(int cityId) const {
  return scenes_.Where([cityId](const Scenes& row) { return row.CityGroup == cityId; });
}

int DataScenes::GetCitySceneCount(int cityId) const {
  const auto found = sceneCounts_.find(cityId);
  return found == sceneCounts_.end() ? 0 : found->second;
}

int DataScenes::GetCurrCitySceneCount() const { return GetCitySceneCount(DataMgr::CityId()); }

const Scenes* DataScenes::GetScene(int cityId, int sceneId) const {
  const Scenes* row = scenes_.Find(PairKey(cityId, sceneId));
  return row && row->Unlock == 1 ? row : nullptr;
}

const Scenes* DataScenes::GetScene(int sceneId) const {
  // In an event the argument is ignored and the scene being played is used.
  return GetScene(DataMgr::CityId(), DataMgr::gameMode() == GameMode::Event ? DataMgr::SceneId() : sceneId);
}

const Scenes& DataScenes::Row(int sceneId) const { return Required(GetScene(sceneId)); }

const Scenes& DataScenes::CurrRow() const { return Row(DataMgr::SceneId()); }

std::string DataScenes::GetSceneName(int cityId, int sceneId) const {
  return NameOfScene(Required(GetScene(cityId, sceneId)));
}

std::string DataScenes::GetSceneName(int sceneId) const { return NameOfScene(Row(sceneId)); }

Long3 DataScenes::GetRenovateCost(int sceneId) const {
  // GetScene points into scenesList(), so the subtraction gives the row's index: 2 for the third
  // row. A locked scene takes the missing-row path below.
  if (const Scenes* row = GetScene(sceneId)) return renovateCosts_[row - scenesList().data()];
  ReportMissingRow(RowName<Scenes>());
  return {};
}

}  // namespace ladle::core
