#include "hud/window_mgr/ui_mgr.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "core/calendar/adventure_mgr.h"
#include "core/data/data_mgr.h"
#include "core/data/feature_state.h"
#include "core/guide/guide_flags.h"
#include "core/native/native_bridge.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_player.h"
#include "core/requests/event_requests.h"
#include "core/requests/feature_requests.h"
#include "core/requests/progression_requests.h"
#include "core/summer/summer_event_mgr.h"
#include "engine/draw/particles.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/app_events.h"
#include "engine/templates/templates.h"
#include "floor/map/game_mgr.h"
#include "floor/map/map_mgr.h"
#include "hud/guide/guide_mgr.h"
#include "hud/offers/offers.h"
#include "hud/window_mgr/shop_open_window.h"
#include "hud/window_mgr/shop_opening.h"
#include "progression/offline/offline_earnings.h"
#include "shell/startup/load_scene.h"
#include "shell/windows/back_key.h"
#include "shell/windows/window_registry.h"

namespace ladle::hud {
namespace {

constexpr float kOfferDelay = 0.011f;
// Long enough for the tutorial's overlay and the other greetings to have come up.
constexpr int kFramesBeforeOfflineEarning = 5;
constexpr int kFirstCityWithPets = 2;
// The most that a crash loses of the restaurant: its gold, and the time played, which is then not paid as
// time away.
constexpr float kStorePlaySeconds = 3;

bool IsMapOnItsWay() {
  const auto game = floor::GameMgr::Instance();
  return game && !game->mapMgr() && !game->HasFailed();
}

void WelcomeToClosedShop() {
  const bool isNewCity =
      std::exchange(core::Flags().isShowNewCity, false) && core::Open(core::NewCityRequest{});
  core::Open(ShopOpenRequest{});
  // The city is met before its first restaurant.
  if (const auto city = shell::WindowFor<core::NewCityRequest>(); city && isNewCity) {
    city->GetNode().SetAsLastSibling();
  }
}

// The restaurant's record with its gold, and the leave time with it, so that the time away begins where play
// was last stored.
void StorePlay() {
  if (!core::DataMgr::CanSave() || !core::DataMgr::HasChapter()) return;
  core::DataMgr::beanChapter().Save();
  progression::KeepOfflineTime();
}

void CheckShopOpen() {
  if (!core::DataMgr::beanChapter().GetShopOpen()) {
    WelcomeToClosedShop();
  } else if (core::DataMgr::CurrCity() >= kFirstCityWithPets) {
    AnnounceFirstPet();
  }
  if (core::BeanPlayer::InitChooseSex.Get() == 0) core::Open(core::InitChooseSexRequest{});
}

void LogicOfflineEarning(bool isOnFocus) {
  if (!GuideMgr::IsShowGuide()) progression::OfferOfflineEarning(isOnFocus);
}

// Each event has a door of its own.
shell::SceneName EventTransitionScene(int eventIndex) {
  using shell::SceneName;
  constexpr std::array kScenes = {SceneName::GameEvent0, SceneName::GameEvent1, SceneName::GameEvent2,
                                  SceneName::GameEvent3, SceneName::GameEvent4};
  return kScenes.at(
      static_cast<std::size_t>(std::clamp(eventIndex, 0, static_cast<int>(kScenes.size()) - 1)));
}

}  // namespace

bool UiMgr::CheckOpenWindow() {
  return Instance() && std::ranges::any_of(Instance()->windowList_, [](const auto& window) {
           return window && window->IsWindowShowed();
         });
}

void UiMgr::OnCreate() {
  SetInstance(this);
  // Whatever set these went with the last scene.
  shell::BackKey::SetCantUseBackspaceClose(false);
  core::SummerEventMgr::isInLittleGame() = false;

  for (const shell::RegisteredWindow& window : shell::RegisteredWindows()) {
    windowList_.emplace_back(engine::Instantiate(window.name, Find("Windows"), false).Get<shell::Window>());
  }
  Keep(core::HostEveryRequest());
  Keep(core::HandleRequest<core::SaveOfflineTimeRequest>([this](const auto& request) {
    if (!isFollowingPlayer_) return;
    if (request.isEveryMode) {
      progression::SaveOfflineTimeOfEveryMode();
    } else {
      progression::SaveOfflineTime();
    }
  }));
  Keep(core::HandleRequest<core::AutoShowPackRequest>([](const auto&) { AutoShowPack(); }));
  Keep(core::HandleRequest<core::ConfettiRequest>([this](const auto&) { ShowSahuaEff(); }));
  Keep(core::HandleRequest<core::UiMaskRequest>(
      [this](const auto& mask) { SetShown("uiMask", mask.isShow); }));
  Keep(core::HandleRequest<core::EventTransitionRequest>(
      [](const auto& request) { shell::LoadScene::LoadSceneAdd(EventTransitionScene(request.eventIndex)); }));
  Keep(core::HandleRequest<core::AdventureTransitionRequest>(
      [](const auto&) { shell::LoadScene::LoadSceneAdd(shell::SceneName::LoadingAdventureHUD); }));
}

engine::Routine UiMgr::Arrive() {
  while (IsMapOnItsWay()) co_await engine::NextFrame();

  ActivateWindows();
  SetShown("cgMainUI", true);
  SetShown("uiMask", false);
  SetShown("goViewDebug", core::NativeBridge::IsDebug());
  CheckShopOpen();
  Invoke(kOfferDelay, AutoShowPack);
  core::AdventureMgr::AutoShowSelectView();

  for (int frame = 0; frame < kFramesBeforeOfflineEarning; ++frame) co_await engine::EndOfFrame();
  LogicOfflineEarning(/*isOnFocus=*/false);
  if (std::exchange(core::Flags().isNewCityUpdate, false)) {
    core::Open(core::EndlessTipsRequest{core::EndlessTip::NewCityOpen});
  }
  FollowThePlayer();
}

// Each sets itself up, and hides again before it is drawn.
void UiMgr::ActivateWindows() const {
  const base::DateTime start = core::NativeBridge::Now();
  base::LogInfo("{}", start.ToString());
  for (const auto& window : windowList_) window->SetActive(true);
  base::LogInfo("结束时间:{0}", (core::NativeBridge::Now() - start).TotalSeconds());
}

// Not before the last time away has been offered, which a new leave time would wipe out.
void UiMgr::FollowThePlayer() {
  isFollowingPlayer_ = true;
  InvokeRepeatingReal(0, kStorePlaySeconds, [this] {
    if (!isPlayerAway_) StorePlay();
  });
  Keep(engine::Events().focusChanged.Connect([this](bool hasFocus) {
    isPlayerAway_ = !hasFocus;
    if (hasFocus) {
      LogicOfflineEarning(/*isOnFocus=*/true);
    } else {
      progression::SaveOfflineTime();
    }
  }));
  Keep(engine::Events().quitting.Connect([this] {
    // A game that is closed while minimised has stood still since the player left it.
    if (!isPlayerAway_) progression::SaveOfflineTime();
    engine::Prefs().Flush();
  }));
}

void UiMgr::ShowSahuaEff() const {
  engine::Node& confetti = Find("goEffFinishAdventure").Clone(nullptr, true);
  confetti.SetName("confetti");
  auto& particles = *confetti.Get<engine::Particles>();
  particles.Keep(particles.finished.Connect([&confetti] { confetti.Destroy(); }));
}

}  // namespace ladle::hud
