/*
 * Brings a floor to life: it settles what is due on a visit, loads the map over a few frames and
 * then shows it, while a repeating tick drives everything timed. The tick does not depend on the
 * map and goes on even if loading fails. The shop may open before or after the map appears, and
 * ShowMap and OnOpenShop divide the camera and music between them accordingly.
 */
#include "floor/map/game_mgr.h"

#include <chrono>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "base/log.h"
#include "core/analytics/ork_mgr.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/club_state.h"
#include "core/data/feature_state.h"
#include "core/native/native_bridge.h"
#include "core/packs/pack_mgr.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_player.h"
#include "core/records/endless_mgr.h"
#include "core/requests/floor_requests.h"
#include "core/requests/requests.h"
#include "core/staff/helper_mgr.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tables/data_scenes.h"
#include "core/texts/language_mgr.h"
#include "engine/draw/label.h"
#include "engine/runtime/assets.h"
#include "engine/templates/templates.h"
#include "engine/tween/motions.h"
#include "engine/ui/touch_camera.h"
#include "floor/effects/taps.h"
#include "floor/map/map_mgr.h"
#include "floor/visitors/lnvestor_ctr.h"
#include "shell/audio/audio_mgr.h"

namespace ladle::floor {
namespace {

constexpr float kRefreshSeconds = 0.5f;
constexpr int kLastLevelWithoutPiggyBank = 3;
// The camera creeps up on a restaurant that is still closed, and draws back when it opens.
constexpr float kClosedZoom = 1;
constexpr float kZoomInSeconds = 3;
constexpr float kZoomOutSeconds = 1.5f;

// What outlasts a floor scene.
struct FloorRun {
  // Held by a service and not by GameMgr, so listeners can join before a floor exists and remain
  // through a change of scene.
  base::Signal<> refreshHandle;
  bool isInitLogin = false;
};

engine::Tween ZoomTo(engine::Camera& camera, float size, float seconds) {
  // Ends a zoom still under way, such as the slow approach when the shop opens within its 3
  // seconds; otherwise two tweens would set the size at once.
  engine::KillTweens(camera);
  return engine::ValueTo(
      camera, [&camera] { return camera.Size(); }, [&camera](float now) { camera.SetSize(now); }, size,
      seconds);
}

void PlayFloorMusic() { shell::AudioMgr::PlayMusic(DataMgr::dataScenes().GetCurrBgmName()); }

// What falls due whenever the player comes to a floor.
void BeginVisit() {
  core::OrkMgr::MarkPlayTime();
  // exchange returns the earlier value, so the login runs on the first visit and is skipped on
  // later ones.
  if (!std::exchange(engine::Service<FloorRun>().isInitLogin, true)) core::NativeBridge::InitLogin();
  if (core::BeanPlayer& player = DataMgr::beanPlayer(); player.IsNewDay()) {
    LnvestorCtr::showCount.Set(0);
    // Clearing the flag keeps a second visit on the same day from resetting the count again.
    player.SetIsNewDay(false);
  }
  // Starts at total level 4. Testing for 0 leaves a state that has already moved on untouched.
  if (DataMgr::TotalLevel() > kLastLevelWithoutPiggyBank && core::PiggyBankState.Get() == 0)
    core::PiggyBankState.Set(1);
  if (core::BeanChapter& chapter = DataMgr::beanChapter(); !chapter.IsActivateDish()) {
    chapter.SetSelectActiveDishId(core::kNoDish);
  }
  if (DataMgr::gameMode() == core::GameMode::Endless) {
    core::EndlessMgr::EndlessStart.Set(1);
    core::Club().UpdatePlayerInfo();
  }
  core::SummerEventMgr::isInLittleGame() = false;
}

void RefreshTick() {
  // Listeners are raised first, so they run before the time checks of this same tick.
  GameMgr::refreshHandle().Raise();
  core::GameEventMgr::CheckTime(false);
  core::SummerEventMgr::CheckTime(false);
  DataMgr::helperMgr().CheckTime(false);
}

}  // namespace

base::Signal<>& GameMgr::refreshHandle() { return engine::Service<FloorRun>().refreshHandle; }

void GameMgr::Bind() {
  gameCamera_ = &Find<engine::TouchCamera>("gameCamera");
  OnTap(*this, "btFloor", CloseMachineBubble);
}

void GameMgr::OnStart() {
  base::LogInfo("GameMode={}", static_cast<int>(DataMgr::gameMode()));
  BeginVisit();
  // Subscribed before loading begins, so an opening during the load is still noticed.
  Keep(ChangeNotify::Subscribe(ChangeNotifys::OpenShop, [this] { OnOpenShop(); }));
  StartRoutine(LoadMap());
  InvokeRepeating(0, kRefreshSeconds, RefreshTick);
}

Routine GameMgr::LoadMap() {
  co_await NextFrame();
  const auto start = std::chrono::steady_clock::now();
  Node* map = InstantiateMap();
  if (!map) {
    hasFailed_ = true;
    Find<engine::Label>("tMapFailed").SetText(core::LanguageMgr::GetText("k_floorMapFailed"));
    Find("viewMapFailed").SetActive(true);
    co_return;
  }
  // Its parts start in between, so it is never seen half set up.
  co_await NextFrame();
  // InstantiateMap returns a node only if it has a MapMgr, so the dereference holds.
  ShowMap(*map->Get<MapMgr>());
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  base::LogInfo("Loaded and placed {} in {:.3f} s", map->Name(), took.count());
  if (DataMgr::equipBuChang()) core::Open(core::NoticeRequest{});
}

Node* GameMgr::InstantiateMap() {
  const std::string name = fmt::format("Map_{}_{}", DataMgr::CityId(), DataMgr::SceneId());
  // A missing pack, an unreadable map and a wrong root all end as exceptions caught below, which
  // leaves LoadMap a single failure to handle: null.
  try {
    const std::optional<std::string> path = core::PackMgr::LoadAbRes(name);
    const std::optional<std::string> xml = path ? engine::Assets().Read(*path) : std::nullopt;
    if (!xml) throw engine::TemplateError(fmt::format("no open pack has {}.xml", name));
    Node& map = engine::InstantiateText(*xml, GetNode(), name);
    if (map.Get<MapMgr>()) return &map;
    // The nodes already hang in the scene, so they are removed before the error is reported.
    map.DestroyNow();
    throw engine::TemplateError("its root is no MapMgr");
  } catch (const std::exception& error) {
    base::LogError("Cannot load {}: {}", name, error.what());
    return nullptr;
  }
}

void GameMgr::ShowMap(MapMgr& map) {
  // From here on mapMgr() is present, and OnOpenShop may move the camera.
  mapMgr_ = map;
  const float size = map.cameraOrthoSize();
  const Vec2 heights = map.cameraBoundaryHeight();
  gameCamera_->SetSize(size);
  // Both x values are 0, so the map supplies just the range of heights.
  gameCamera_->SetBounds({{0, heights.x}, {0, heights.y}});
  Find("effSnow").SetActive(map.isShowSnow());
  if (DataMgr::beanChapter().GetShopOpen()) {
    PlayFloorMusic();
  } else {
    // A map of size 6 creeps to 5 in 3 seconds. No music starts here; it waits for OnOpenShop.
    ZoomTo(*gameCamera_, size - kClosedZoom, kZoomInSeconds);
  }
  core::NativeBridge::SyncTime();
}

void GameMgr::OnOpenShop() {
  core::OrkMgr::MarkPlayTime();
  LnvestorCtr::showCount.Set(0);
  // If the map is not there yet, the zoom and music are skipped, and ShowMap starts the music
  // itself once it finds the shop open. Otherwise the camera returns to the map's full size in 1.5
  // seconds, and the music begins when it arrives.
  if (mapMgr_) ZoomTo(*gameCamera_, mapMgr_->cameraOrthoSize(), kZoomOutSeconds).OnComplete(PlayFloorMusic);
}

}  // namespace ladle::floor
