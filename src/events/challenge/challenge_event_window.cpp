/*
 * Draws the challenge's task rows and the medal rows, and counts down to the event's end. The
 * medal rows are made once, while the task rows are made anew when the manager's signal finds
 * other tasks in its list. A showing starts the timer and hiding drops it, and a countdown that
 * runs out closes the window. The lists stay locked until the window has been shown.
 */
#include "events/challenge/challenge_event_window.h"

#include <algorithm>

#include "core/calendar/game_event_mgr.h"
#include "core/native/native_bridge.h"
#include "core/tasks/challenge_event_mgr.h"
#include "core/utils/time_utils.h"
#include "engine/templates/templates.h"
#include "engine/ui/scroll_view.h"
#include "floor/map/game_mgr.h"
#include "progression/merchant/item_badges_ctr.h"
#include "shell/texts/text.h"
#include "shell/windows/panel_anim_ctr.h"

namespace ladle::events {
namespace {

using core::ChallengeEventMgr;

void ResetList(engine::ScrollView& list, bool canScroll) {
  list.StopMovement();
  list.SetAxes(false, canScroll);
  // Only locking moves the content back to its start, so the unlocking in WindowShowed leaves it
  // where it is.
  if (!canScroll) list.Content().SetAnchoredPosition({});
}

}  // namespace

void ChallengeEventWindow::Initialized() {
  OnClick("btShowMedal", [this] { Find<shell::PanelAnimCtr>("viewEventBadges").ShowWindow(true); });
  OnClick("btCloseMedal", [this] { Find<shell::PanelAnimCtr>("viewEventBadges").CloseWindow(); });
  for (const core::BeanEventBadges& record : core::GameEventMgr::EventBadgesList()) {
    engine::Instantiate("ItemBadgesCtr", Find("svBadges/content"), false)
        .Get<progression::ItemBadgesCtr>()
        ->SetData(record);
  }
  listChanged_ = ChallengeEventMgr::upDataHud().Connect([this] { FollowTheList(); });
  FollowTheList();
}

void ChallengeEventWindow::FollowTheList() {
  const std::vector<core::BeanTask>& records = ChallengeEventMgr::challengeTaskBeans();
  // The rows stay only if length, order and ids all match and each handle still holds its row.
  // Rows 3, 5 stay for records 3, 5, but are remade for 5, 3 or for 3 alone.
  const bool isSame = std::ranges::equal(
      records, itemChallengeEventTaskCtrs_,
      [](const core::BeanTask& record, const auto& row) { return row && row->TaskId() == record.id; });
  if (isSame) return;
  itemChallengeEventTaskCtrs_.clear();
  Find("svEventTasks/content").DestroyChildrenNow();
  for (const core::BeanTask& record : records) {
    auto* row = engine::Instantiate("ItemChallengeTaskCtr", Find("svEventTasks/content"), false)
                    .Get<ItemChallengeTaskCtr>();
    // The handles keep the order of the records, even when a row moves itself among its siblings,
    // so such a move does not cause a rebuild.
    itemChallengeEventTaskCtrs_.emplace_back(row);
    row->SetData(record.id);
  }
}

void ChallengeEventWindow::OnShowSetData(const Request& /*request*/) {
  ResetList(Find<engine::ScrollView>("svEventTasks"), false);
  ResetList(Find<engine::ScrollView>("svBadges"), false);
  SetShown("viewEventBadges", false);
  timer_ = floor::GameMgr::refreshHandle().Connect([this] { Timer(); });
  ChallengeEventMgr::UpdateTaskProgress();
  Timer();
}

void ChallengeEventWindow::RefreshHud() {
  for (const auto& row : itemChallengeEventTaskCtrs_) {
    if (row) row->UpdateHud();
  }
  Timer();
}

void ChallengeEventWindow::WindowShowed() {
  ResetList(Find<engine::ScrollView>("svEventTasks"), true);
  ResetList(Find<engine::ScrollView>("svBadges"), true);
}

void ChallengeEventWindow::OnBeforeHide() { timer_ = {}; }

void ChallengeEventWindow::Timer() {
  tempTime_ = core::GameEventMgr::dtLittleEventEndTime() - core::NativeBridge::Now();
  // A time that has run out before the window counts as shown only updates the text, and a later
  // tick closes it.
  if (tempTime_ <= base::TimeSpan() && IsWindowShowed()) {
    CloseWindow();
    return;
  }
  SetText("tTimes", shell::Text("k_eventEndInfo", core::Utils::GetFormatTime(tempTime_)));
}

}  // namespace ladle::events
