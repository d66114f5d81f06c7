// The restaurants of every city.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/numbers/long3.h"
#include "core/tables/keyed_rows.h"
#include "core/tables/rows/world_rows.h"

namespace ladle::core {

class DataScenes {
 public:
  DataScenes();

  const std::vector<GameDatas::Scenes>& scenesList() const { return scenes_.All(); }
  int GetAllScenesCount() const { return scenes_.Count(); }
  // Locked scenes are listed and counted too.
  std::vector<const GameDatas::Scenes*> GetCityScenes(int cityId) const;
  int GetCitySceneCount(int cityId) const;
  int GetCurrCitySceneCount() const;

  // None for a locked scene.
  const GameDatas::Scenes* GetScene(int cityId, int sceneId) const;
  std::string GetSceneName(int cityId, int sceneId) const;

  // By a scene of the city being played. A weekly event has one scene, which every id names.
  const GameDatas::Scenes* GetScene(int sceneId) const;
  std::string GetSceneName(int sceneId) const;
  int GetRewardBoxType(int sceneId) const { return Row(sceneId).RewardBoxType; }
  int GetRewardBoxNum(int sceneId) const { return Row(sceneId).RewardBoxNum; }
  const std::string& GetSceneIconName(int sceneId) const { return Row(sceneId).IconName; }
  Long3 GetRenovateCost(int sceneId) const;
  float GetSceneCoefficient(int sceneId) const { return static_cast<float>(Row(sceneId).coeDifficult); }

  // Of the scene being played.
  int GetCurrSceneRenovateNeedLv() const { return CurrRow().RenovateNeedLv; }
  float GetInitPlayerSpeed() const { return CurrRow().InitWaiterSpeed; }
  float GetInitChefSpeed() const { return CurrRow().InitChefSpeed; }
  float GetInitGuestSpeed() const { return CurrRow().InitGuestSpeed; }
  float GetInitCarSpeed() const { return CurrRow().InitCarSpeed; }
  const std::string& GetCurrBgmName() const { return CurrRow().BgmName; }

 private:
  const GameDatas::Scenes& Row(int sceneId) const;
  const GameDatas::Scenes& CurrRow() const;

  KeyedRows<GameDatas::Scenes> scenes_;
  std::vector<Long3> renovateCosts_;  // beside the rows
  std::unordered_map<int, int> sceneCounts_;
};

}  // namespace ladle::core
