/*
 * Leads the start-up from consent to the first view of the floor. OnStart prepares the saved
 * chapter, and StartLoading follows at once or after Click_Agree. RunProgress counts the bar and
 * runs the start-up steps at fixed percents, holding the scene in async_ inactive until 88. After
 * that either Finish runs directly, or PlayComic starts the comic and EndComic runs Finish.
 */
#include "hud/screens/loading_hud_control.h"

#include <utility>

#include "core/analytics/ork_mgr.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/club_state.h"
#include "core/native/native_bridge.h"
#include "core/packs/pack_mgr.h"
#include "core/requests/requests.h"
#include "core/requests/screen_requests.h"
#include "engine/draw/rig.h"
#include "engine/prefs/pref.h"
#include "engine/tween/motions.h"
#include "engine/view/groups.h"
#include "hud/screens/moves.h"
#include "hud/screens/need_downloading_panel_ctr.h"
#include "shell/startup/legal_pages.h"
#include "shell/startup/load_scene.h"
#include "shell/texts/language_fonts.h"

namespace ladle::hud {
namespace {

const engine::IntPref kPrivacyState{"PrivacyState"};
const engine::IntPref kShowComic{"ShowComic"};

constexpr int kOpenPacksAt = 30;
constexpr int kHalfWay = 50;
constexpr int kActivateFloorAt = 88;
constexpr int kStartUpLinger = 80;
constexpr int kFloorSettleFrames = 3;

constexpr char kComicClip[] = "beginning";
constexpr float kComicFadeSeconds = 0.3f;
constexpr float kSkipShownSeconds = 2;
constexpr float kFinishDelay = 0.1f;

}  // namespace

void LoadingHUDControl::OnStart() {
  core::OrkMgr::Event_Loading(core::LoadingState::loading_enter);
  // Init finds the views that the panel's Check uses, so it must come before the count begins.
  Find<NeedDownloadingPanelCtr>("needDownloadingPanelCtr").Init();
  ShowProgress(0);
  SetBackgroundSize();
  WireButtons();

  core::Club().InitGuild();
  // This must come before the chapter is loaded: it may take the player out of endless mode, and
  // the chapter would otherwise be that of the endless city.
  LeaveEndlessForNewCity();
  LoadSavedChapter();

  // Under the European rules the native layer asks, with a form of its own.
  const bool mustAsk = !core::NativeBridge::IsEu() && kPrivacyState.Get() == 0;
  SetShown("goPrivacyPanel", mustAsk);
  if (!mustAsk) StartLoading();
}

void LoadingHUDControl::WireButtons() {
  OnClick("btAgree", &LoadingHUDControl::Click_Agree);
  OnClick("btPrivacy", [] { shell::OpenLegalPage(shell::LegalPage::Privacy); });
  OnClick("btService", [] { shell::OpenLegalPage(shell::LegalPage::Terms); });
  OnClick("btComic", &LoadingHUDControl::ClickSpeedUpComic);
  OnClick("btSkip", &LoadingHUDControl::EndComic);
  Keep(Find<engine::Rig>("skeletonComic").completed.Connect([this](const std::string& clip) {
    if (clip == kComicClip) EndComic();
  }));
}

void LoadingHUDControl::Click_Agree() {
  SetShown("goPrivacyPanel", false);
  kPrivacyState.Set(1);
  StartLoading();
}

void LoadingHUDControl::StartLoading() {
  core::OrkMgr::Event_Loading(core::LoadingState::loading_start);
  async_ = shell::LoadScene::LoadSceneAsync(shell::LoadScene::sceneName());
  // Keeps the loaded scene from starting on its own; RunProgress lets it in at 88, while the bar
  // still covers the last steps.
  async_->AllowActivation(false);
  StartRoutine(RunProgress());
}

engine::Routine LoadingHUDControl::RunProgress() {
  co_await engine::EndOfFrame();
  // The download panel is awaited before this callback at each percent. A player who is held at 25
  // for the online pack therefore reaches PackMgr::Init at 30 only after that wait is over.
  co_await CountUpTo(*async_, kStartUpLinger, [this](int percent) {
    if (percent == kOpenPacksAt) core::PackMgr::Init();
    if (percent == kHalfWay) {
      core::OrkMgr::Event_Loading(core::LoadingState::loading_half);
      shell::OpenLanguageFonts();
    }
    if (percent == kActivateFloorAt) async_->AllowActivation(true);
  });

  co_await engine::EndOfFrame();
  if (const auto extra = shell::LoadScene::addSceneName()) shell::LoadScene::LoadSceneAdd(*extra);
  core::OrkMgr::Event_Loading(core::LoadingState::loading_end);
  for (int frame = 0; frame < kFloorSettleFrames; ++frame) co_await engine::EndOfFrame();

  if (kShowComic.Get() == 0) {
    PlayComic();
  } else {
    co_await Finish();
  }
}

void LoadingHUDControl::PlayComic() {
  // Stored when the comic starts and not when it ends, so a comic broken off by closing the game
  // is not played again.
  kShowComic.Set(1);
  isComicPlaying_ = true;
  SetShown("animComic", true);
  // Left under the comic, the title page would show through it as the screen fades out.
  engine::FadeTo(Find<engine::CanvasGroup>("animComic"), 1, kComicFadeSeconds).OnComplete([this] {
    SetShown("titlePage", false);
  });
  Find<engine::Rig>("skeletonComic").Play(kComicClip, false);
}

void LoadingHUDControl::ClickSpeedUpComic() {
  if (!isComicPlaying_) return;
  SetShown("btSkip", true);
  // Each tap gives the button its full time anew. After taps at 0 and 1.5 seconds it hides at 3.5;
  // without the cancel the first timer would hide it at 2.
  hideSkip_.Cancel();
  hideSkip_ = Invoke(kSkipShownSeconds, [this] { SetShown("btSkip", false); });
}

void LoadingHUDControl::EndComic() {
  // Both the skip button and the end of the clip come here. The exchange lets the first one
  // through and turns the other away, so Finish is started once.
  if (!std::exchange(isComicPlaying_, false)) return;
  SetShown("btSkip", false);
  StartRoutine(Finish());
}

engine::Routine LoadingHUDControl::Finish() {
  core::GameEventMgr::CheckCurrBadgesNull();
  co_await engine::Seconds(kFinishDelay);
  core::NativeBridge::ShowUmp();
  Leave();
}

}  // namespace ladle::hud
