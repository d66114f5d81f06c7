/*
 * Draws the dish skill's button from the chapter record: the active dish with its remaining time,
 * or else the cool-down. Bind fetches the record before it subscribes and draws, since Refresh
 * reads it on each call. isActivateSkill_ remembers the last state so that the end of a boost can
 * be noticed.
 */
#include "hud/main/skill_button.h"

#include "core/notify/change_notify.h"
#include "core/tables/data_game_global_data.h"
#include "engine/draw/image.h"
#include "floor/map/game_mgr.h"
#include "hud/buttons/progress.h"

namespace ladle::hud {
namespace {

constexpr int kNoDish = -1;

// With 30 minutes in all and 7.5 still to go, the share is 0.25.
float ShareLeft(base::DateTime end, int totalMinutes) {
  return static_cast<float>(Until(end).TotalMinutes() / totalMinutes);
}

}  // namespace

void SkillButton::Bind() {
  chapter_ = DataMgr::GetData<core::BeanChapter>();
  Keep(floor::GameMgr::refreshHandle().Connect([this] { Refresh(); }));
  Keep(core::ChangeNotify::Subscribe(core::ChangeNotifys::ActivateSkill, [this] { Refresh(); }));
  Refresh();
}

void SkillButton::Refresh() {
  // A clock that is set back revives the time of a boost whose dish is already forgotten.
  const bool isActive = chapter_->IsActivateDish() && chapter_->SelectActiveDishId() != kNoDish;
  const bool wasActive = std::exchange(isActivateSkill_, isActive);
  // Only the step from active to inactive forgets the dish; a first Refresh without an active
  // boost leaves the stored id alone.
  if (wasActive && !isActivateSkill_) chapter_->SetSelectActiveDishId(kNoDish);

  SetShown("viewActivate", isActivateSkill_);
  if (isActivateSkill_) {
    SetSprite("imgSkillIcon", chapter_->GetFoodIconName(chapter_->SelectActiveDishId()));
    Find<engine::Image>("imgSkillTimeProgress")
        .SetFillAmount(ShareLeft(chapter_->SelectActiveDishTime(), DataMgr::globalData().skillDishTime()));
  }

  auto& coolDown = Find<engine::Image>("imgSkillCdProgress");
  // A running boost hides the cool-down, even if its time has already begun.
  coolDown.SetActive(!isActivateSkill_ && chapter_->IsActivateDishCd());
  coolDown.SetFillAmount(ShareLeft(chapter_->SelectActiveDishCdTime(), DataMgr::globalData().skillDishCd()));
}

}  // namespace ladle::hud
