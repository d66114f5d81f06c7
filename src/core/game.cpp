/*
 * Builds the game state, loads the records and ties saving to the app's focus, pause and quit
 * events. A repeating check looks for a new day from one second after the start.
 */
#include "core/game.h"

#include "core/analytics/ork_mgr.h"
#include "core/data/data_mgr.h"
#include "core/data/feature_state.h"
#include "core/data/game_state.h"
#include "core/data/installation.h"
#include "core/native/native_bridge.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/app_events.h"

namespace ladle::core {

namespace {

constexpr float kDayCheckSeconds = 1;

void ReportAppEnd() {
  OrkMgr::Event_UserSet(UserSet::last_level, DataMgr::LevelId());
  OrkMgr::Event_level_app_end();
}

// There may be no further frame to commit the save.
void SaveToDisk() {
  // The flush follows the save so that it covers what the save has just written.
  DataMgr::SaveGame();
  engine::Prefs().Flush();
}

}  // namespace

Game::Game() : state_(std::make_unique<GameState>()) {
  NoteStart();
  state_->LoadRecords();
  NativeBridge::SyncTime();

  host_.InvokeRepeating(kDayCheckSeconds, kDayCheckSeconds, [] {
    DataMgr::CheckNewDay();
    DataMgr::beanPlayer().CheckSignInNewDay();
  });
  host_.Keep(engine::Events().focusChanged.Connect([this](bool hasFocus) { OnFocusChanged(hasFocus); }));
  host_.Keep(engine::Events().pauseChanged.Connect([](bool isPaused) {
    if (isPaused) SaveToDisk();
  }));
  host_.Keep(engine::Events().quitting.Connect([this] { OnQuitting(); }));
}

// Defined here, where `GameState` is a complete type, as `unique_ptr` needs. Members go in reverse
// order, so `host_` ends before the state its callbacks use.
Game::~Game() = default;

void Game::OnFocusChanged(bool hasFocus) {
  // Before the data is ready, a focus change neither reports nor saves.
  if (!state_->isInitData) return;
  if (hasFocus) {
    OrkMgr::MarkPlayTime();
    return;
  }
  ReportAppEnd();
  SaveToDisk();
}

void Game::OnQuitting() {
  // Giving up the helper writes, which would leave something behind of a deleted account.
  if (state_->isInitData && !Flags().isDeletePrefs) {
    ReportAppEnd();
    DataMgr::helperMgr().GiveUpAskHelper();
  }
  SaveToDisk();
}

}  // namespace ladle::core
