// Where the player is: the game mode, its city and scene, and the loading of a chapter.
#include "base/log.h"
#include "core/calendar/adventure_mgr.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/data/game_state.h"
#include "core/native/native_bridge.h"
#include "core/records/endless_mgr.h"
#include "core/summer/summer_event_mgr.h"

namespace ladle::core {

namespace {

const engine::IntPref kCurrCity{"CurrCity"};
const engine::IntPref kCurrScene{"CurrScene"};

// Levels are numbered as if every city had this many scenes.
constexpr int kLevelsPerCity = 7;

// The order sets precedence: an event flag beats an adventure, and an adventure beats endless
// mode. Either event flag leads to Summer in a summer week and to Event otherwise, whichever of
// the two is set.
GameMode EnteredMode() {
  if (GameEventMgr::InEvent.Get() || SummerEventMgr::InSummerEvent.Get()) {
    return GameEventMgr::IsSummerWeek() ? GameMode::Summer : GameMode::Event;
  }
  if (AdventureMgr::inAdventureEvent()) return GameMode::Adventure;
  return EndlessMgr::InEndless.Get() == 1 ? GameMode::Endless : GameMode::Normal;
}

float CoefficientOf(GameMode mode) {
  switch (mode) {
    case GameMode::Endless:
      return EndlessMgr::GetCostMultiple();
    case GameMode::Event:
      return GameEventMgr::GetCurrEventCoefficient();
    case GameMode::Adventure:
      return AdventureMgr::GetAdventureCoefficient();
    case GameMode::Summer:
      return SummerEventMgr::GetCurrEventCoefficient();
    case GameMode::Normal:
      break;
  }
  return 1;
}

// Clears both flags, as EnteredMode treats either one as being in an event.
void LeaveEvents() {
  GameEventMgr::InEvent.Set(false);
  SummerEventMgr::InSummerEvent.Set(false);
}

// A damaged save may name a restaurant that does not exist. Its city's first, or else the very first, stands
// in.
void MendPlace(const engine::IntPref& city, const engine::IntPref& scene) {
  // The sign of the city is tested first, so the table is not asked about a negative one.
  const auto exists = [&](int sceneId) {
    return city.Get() >= 0 && DataMgr::dataScenes().GetScene(city.Get(), sceneId);
  };
  if (exists(scene.Get())) return;
  base::LogError("There is no restaurant {}_{}, as {} has it", city.Get(), scene.Get(), city.Key());
  // With 3_9 stored and no such scene, 3_0 is taken if city 3 has a scene 0, and 0_0 if not. A
  // city of -1 also ends at 0_0.
  if (!exists(0)) city.Set(0);
  scene.Set(0);
}

bool EventPlaceExists() {
  return DataMgr::dataScenes().GetScene(GameEventMgr::EventCity.Get(), GameEventMgr::EventScene.Get());
}

}  // namespace

// While this runs isInitData is false, so CanSave refuses to save a half-loaded chapter. It turns
// true only on the last line, so an exception on the way leaves saving off until a later load
// succeeds.
void DataMgr::LoadEntity(int cityId, int sceneId) {
  GameState& state = GameState::Running();
  state.isInitData = false;
  state.beanChapter.reset();

  SetCurrCity(cityId);
  SetCurrScene(sceneId);
  // The mended values are written to the prefs themselves, so CurrCity() and CurrScene() return
  // them from here on. The endless place is mended whatever the mode, as the mode is not yet
  // known.
  MendPlace(kCurrCity, kCurrScene);
  MendPlace(EndlessMgr::EndlessCity, EndlessMgr::EndlessScene);
  // Events are played by the server's clock only.
  if (!EventPlaceExists() && (GameEventMgr::InEvent.Get() || SummerEventMgr::InSummerEvent.Get())) {
    base::LogError("There is no event restaurant {}_{}, as {} has it", GameEventMgr::EventCity.Get(),
                   GameEventMgr::EventScene.Get(), GameEventMgr::EventCity.Key());
  }
  // This must come before EnteredMode, which reads the flags. Once they are cleared, the load goes
  // on in adventure, endless or normal mode.
  if (!NativeBridge::IsSyncTime() || !EventPlaceExists()) LeaveEvents();

  // Set before CityId() and SceneId() are called below, since both switch on it. With the mode of
  // the previous chapter they would name the wrong restaurant.
  state.gameMode = EnteredMode();
  state.dataEntity.InitData(CityId(), SceneId());
  // Built after InitData, because the chapter is handed the entity tables of the place being
  // loaded.
  state.beanChapter = std::make_shared<BeanChapter>(CityId(), SceneId(), state.gameMode, state.dataEntity);
  state.sceneCoefficient = CoefficientOf(state.gameMode);
  state.isInitData = true;
}

// Replaces the account's records but builds no chapter; LoadEntity does that.
void DataMgr::ReloadingData() {
  GameState& state = GameState::Running();
  // Left live, the old chapter would be saved over the restored one.
  state.beanChapter.reset();
  state.LoadRecords();
  // Comes after the loads, so both flags end up cleared whatever the loads did to them.
  LeaveEvents();
}

int DataMgr::CurrCity() { return kCurrCity.Get(); }

void DataMgr::SetCurrCity(int cityId) { kCurrCity.Set(cityId); }

int DataMgr::CurrScene() { return kCurrScene.Get(); }

void DataMgr::SetCurrScene(int sceneId) { kCurrScene.Set(sceneId); }

// These two are asked before the first chapter load has checked the place, so they reckon widely.
int DataMgr::TotalLevel() {
  // City 2, scene 3 gives 2 * 7 + 3 + 1 = 18. The sum is made in 64 bits because a damaged pref
  // could overflow an int, which is undefined behaviour.
  return static_cast<int>(std::int64_t{CurrCity()} * kLevelsPerCity + CurrScene() + 1);
}

std::string DataMgr::LevelId() {
  // Both parts count from 1, so city 0, scene 0 reads "1-1".
  return fmt::format("{}-{}", std::int64_t{CurrCity()} + 1, std::int64_t{CurrScene()} + 1);
}

GameMode DataMgr::gameMode() { return GameState::Running().gameMode; }

// Follows the mode of the running state, so LoadEntity must have set that first. Event and Summer
// share one stored place. SceneId() has the same cases and must stay in step with it, or the pair
// would mix two places.
int DataMgr::CityId() {
  switch (gameMode()) {
    case GameMode::Endless:
      return EndlessMgr::EndlessCity.Get();
    case GameMode::Event:
    case GameMode::Summer:
      return GameEventMgr::EventCity.Get();
    case GameMode::Adventure:
      return AdventureMgr::AdventCityId();
    case GameMode::Normal:
      break;
  }
  return CurrCity();
}

int DataMgr::SceneId() {
  switch (gameMode()) {
    case GameMode::Endless:
      return EndlessMgr::EndlessScene.Get();
    case GameMode::Event:
    case GameMode::Summer:
      return GameEventMgr::EventScene.Get();
    case GameMode::Adventure:
      return AdventureMgr::AdventSceneId();
    case GameMode::Normal:
      break;
  }
  return CurrScene();
}

float DataMgr::GetSceneCoefficient() { return GameState::Running().sceneCoefficient; }

// True from the last scene on: with 5 scenes, ids 0 to 4, scene 4 gives 5 >= 5. The count is that
// of the current city, so the id must belong to it too.
bool DataMgr::CanNextCity(int sceneId) { return sceneId + 1 >= dataScenes().GetCurrCitySceneCount(); }

// HasChapter() guards the call to beanChapter() after it. A next city without a scene 0 counts as
// no next city.
bool DataMgr::IsFinishAllScene() {
  return CanNextCity() && HasChapter() && beanChapter().CanRenovate() &&
         !dataScenes().GetScene(CurrCity() + 1, 0);
}

// With 4 normal cities this holds for cities 0 to 2 and fails for 3, the last.
bool DataMgr::IsNewCityUpdate() { return CurrCity() < dataCity().GetNormalCityCount() - 1; }

}  // namespace ladle::core
