// Saving the game, and passing progress on to the task lists.
#include "core/calendar/game_event_mgr.h"
#include "core/data/data_mgr.h"
#include "core/data/feature_state.h"
#include "core/data/game_state.h"
#include "core/native/native_bridge.h"
#include "core/summer/bean_summer_task_mgr.h"
#include "core/summer/summer_event_mgr.h"
#include "core/tasks/challenge_event_mgr.h"
#include "core/tasks/task_mgr.h"

namespace ladle::core {

// isInitData is false before the first chapter load and during each later one, so saves asked for
// then are dropped, not postponed.
bool DataMgr::CanSave() { return !Flags().isDeletePrefs && GameState::Running().isInitData; }

void DataMgr::SaveGame() {
  if (!CanSave()) return;
  beanPlayer().Save();
  beanEquip().Save();
  // ReloadingData drops the chapter without clearing isInitData, so a save can be allowed while
  // there is no chapter.
  if (HasChapter()) beanChapter().Save();
  TaskMgr::SaveTaskBean();
  BeanSummerTaskMgr::SaveTask();
  GameEventMgr::SaveGameEventTask();
  GameEventMgr::SaveGameEventBadges();
  SummerEventMgr::SaveData();
  // Last, as it copies what the others have written.
  NativeBridge::SaveData();
}

void DataMgr::UpdateTaskProgress(TaskType type, int value, TaskList belongToTask, bool isEqual, bool isSave) {
  // A zero report reaches no list and raises no signal; a negative one does pass.
  if (value == 0) return;
  // Only this list is told belongToTask; the other two get the report whatever it says.
  TaskMgr::UpdateTask(type, value, belongToTask, isEqual, isSave);
  ChallengeEventMgr::UpdateChallengeTask(type, value, isEqual, isSave);
  BeanSummerTaskMgr::UpdateTask(type, value, isEqual, isSave);
  // Raised once, after all three lists have been updated, so a listener never sees only some of
  // them changed.
  UpdateTaskProgress();
}

void DataMgr::UpdateTaskProgress() { updateTaskHud().Raise(); }

base::Signal<>& DataMgr::updateTaskHud() { return GameState::Running().updateTaskHud; }

}  // namespace ladle::core
