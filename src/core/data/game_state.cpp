/*
 * Keeps one pointer to the live GameState, through which Running() and DataMgr::Exists() find it.
 * The constructor sets the pointer and the destructor clears it, so a new game can start only
 * after the old state is gone. LoadRecords is a separate step, which fills the records or replaces
 * them on a reload.
 */
#include "core/data/game_state.h"

#include <stdexcept>

#include "core/calendar/adventure_mgr.h"
#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tasks/task_mgr.h"
#include "engine/runtime/service.h"

namespace ladle::core {

namespace {

GameState*& RunningState() {
  struct Slot {
    GameState* state = nullptr;
  };
  return engine::Service<Slot>().state;
}

}  // namespace

GameState::GameState() {
  // Thrown before the pointer is touched. The destructor does not run for an object whose
  // constructor threw, so the first game stays registered.
  if (RunningState()) throw std::logic_error("a game is running already");
  RunningState() = this;
}

GameState::~GameState() { RunningState() = nullptr; }

GameState& GameState::Running() {
  GameState* state = RunningState();
  if (!state) throw std::logic_error("no game is running");
  return *state;
}

bool DataMgr::Exists() { return RunningState() != nullptr; }

// Each may use those before it.
void GameState::LoadRecords() {
  // Each new record is complete before the old one is destroyed. During a reload, the records
  // further down are still the old ones at this point.
  beanPlayer = std::make_unique<BeanPlayer>();
  DataMgr::ClampBoxNums();
  beanShop = std::make_unique<BeanShop>();
  beanPass = std::make_unique<BeanPass>();
  beanVault = std::make_unique<BeanVault>();
  beanEquip = std::make_unique<BeanEquip>();
  beanHome = std::make_unique<BeanHome>();
  TaskMgr::Load();
  GameEventMgr::Load();
  AdventureMgr::ClampStoredLevels();
  SummerEventMgr::Load();
  helperMgr = std::make_unique<HelperMgr>();
}

}  // namespace ladle::core
