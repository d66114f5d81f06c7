/*
 * Computes base speeds from the scene's starting values and the current task and vault bonuses,
 * anew at each call. Guests and cars share one factor, so a bonus for guests speeds up the cars
 * too.
 */
#include "floor/rules/speeds.h"

#include "core/records/bean_chapter.h"
#include "core/records/bean_vault.h"
#include "core/tables/data_scenes.h"
#include "floor/names.h"

namespace ladle::floor {
namespace {

float GuestFactor() {
  // The bonuses multiply: a task bonus of 0.2 and a vault factor of 1.5 give 1.8.
  return (1 + DataMgr::beanChapter().GetTaskGuestSpeedMulti()) *
         DataMgr::beanVault().GetVaultFactor(core::VaultGroup::GuestSpeed);
}

}  // namespace

float GetWaiterBaseSpeed() {
  return DataMgr::dataScenes().GetInitPlayerSpeed() * (1 + DataMgr::beanChapter().GetTaskPlayerSpeedMulti());
}

float GetChefBaseSpeed() {
  return DataMgr::dataScenes().GetInitChefSpeed() * (1 + DataMgr::beanChapter().GetTaskChefSpeedMulti());
}

// Starts from the player's speed but takes no task bonus.
float GetSpecialWorkerSpeed() { return DataMgr::dataScenes().GetInitPlayerSpeed(); }
float GetGuestBaseSpeed() { return DataMgr::dataScenes().GetInitGuestSpeed() * GuestFactor(); }
float GetCarBaseSpeed() { return DataMgr::dataScenes().GetInitCarSpeed() * GuestFactor(); }

}  // namespace ladle::floor
