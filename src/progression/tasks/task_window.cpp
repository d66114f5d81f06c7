/*
 * Fills the daily and weekly task lists, keeps their red dots current, and plays a card for each
 * piece of equipment that is announced. Rows are built at the start and again on request, while
 * the dots follow two signals connected once the window has shown. Cards wait in a queue:
 * PlayNextCard takes one, and the end of its flight calls it again until the queue is empty.
 */
#include "progression/tasks/task_window.h"

#include <algorithm>

#include "core/data/data_mgr.h"
#include "core/records/equip_attr.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "core/tasks/task_mgr.h"
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"
#include "engine/tween/motions.h"
#include "engine/ui/scroll_view.h"
#include "engine/view/groups.h"
#include "inventory/rewards/item_get_equip_ctr.h"
#include "inventory/rewards/item_task_ctr.h"
#include "progression/tasks/task_tabs.h"
#include "shell/feedback/fly_target.h"

namespace ladle::progression {
namespace {

using core::DataMgr;
using core::TaskMgr;

// Completed is the state that counts as news: it lights a tab's red dot and decides which tab
// opens in front.
bool HasCompleted(const std::vector<core::BeanTask>& tasks) {
  return std::ranges::any_of(
      tasks, [](const core::BeanTask& task) { return task.status == core::TaskStatus::Completed; });
}

// The card's show: the panel fades in, the card pops up under a glow, then shrinks on its way to the
// equipment button as the panel and the card fade.
constexpr float kPanelInSeconds = 0.2f;
constexpr float kLightSeconds = 0.3f;
constexpr float kLightInDelay = 0.1f;
// The glow is gone at 1.2 + 0.3 = 1.5 seconds, just as the card takes off.
constexpr float kLightOutDelay = 1.2f;
constexpr float kFlightDelay = 1.5f;
constexpr float kFlightSeconds = 1;
constexpr float kShrunkScale = 0.2f;
constexpr float kPanelOutDelay = 2;
// The card's fade ends at 2.3 + 0.2 = 2.5 seconds, together with its flight at 1.5 + 1. The card
// is destroyed when the flight ends, so a later fade would be cut off.
constexpr float kCardOutDelay = 2.3f;
constexpr float kFadeSeconds = 0.2f;

// The row for finishing all the others.
constexpr core::TaskType kHeaderTask = core::TaskType::Header;

void BuildRows(engine::Node& header, engine::Node& content, core::TaskList list,
               const std::vector<core::BeanTask>& tasks) {
  content.DestroyChildrenNow();
  for (const core::BeanTask& task : tasks) {
    if (task.type == kHeaderTask) {
      // The header task fills a fixed row outside the scrolled content, so it survives the
      // clearing above and is not instantiated.
      header.Get<inventory::ItemTaskCtr>()->SetData(list, task);
      continue;
    }
    engine::Node& row = engine::Instantiate("ItemTaskCtr", content, false);
    row.SetName("ItemTask_" + std::to_string(task.id));
    row.Get<inventory::ItemTaskCtr>()->SetData(list, task);
    row.SetActive(true);
  }
}

}  // namespace

bool TaskWindow::FinishDailyTask() { return HasCompleted(TaskMgr::dailyTaskBeans()); }

bool TaskWindow::FinishWeeklyTask() { return HasCompleted(TaskMgr::weeklyTaskBeans()); }

void TaskWindow::OnCreate() {
  BaseWindow::OnCreate();
  pGetEquip_ = &Find("pGetEquip");
  // The panel moves out of the window to become its sibling. It is looked up before that, and
  // reached through the kept pointer afterwards, as it is no longer among the window's own
  // children.
  pGetEquip_->SetParent(*GetNode().Parent());
  pGetEquip_->SetActive(false);
  Keep(core::HandleRequest<core::ShowGetEquipRequest>(
      [this](const core::ShowGetEquipRequest& request) { ShowGetEquip(request); }));
  Keep(
      core::HandleRequest<core::RebuildTaskRowsRequest>([this](const auto& /*request*/) { InitTaskItem(); }));
}

void TaskWindow::Initialized() {
  WireTaskTabs(GetNode(), *this);
  InitTaskItem();
}

void TaskWindow::InitTaskItem() {
  BuildRows(Find("itemDailyFinish"), Find("srDaily/content"), core::TaskList::Daily,
            TaskMgr::dailyTaskBeans());
  BuildRows(Find("itemWeeklyFinish"), Find("srWeekly/content"), core::TaskList::Weekly,
            TaskMgr::weeklyTaskBeans());
  // Runs after both lists are built, so that it reaches the new rows and the two header rows
  // alike.
  for (inventory::ItemTaskCtr* row : GetNode().GetAll<inventory::ItemTaskCtr>()) row->UpdateHud();
}

void TaskWindow::OnShowSetData(const Request& /*request*/) {
  OpenTaskTabs(GetNode(), FinishDailyTask(), FinishWeeklyTask());
  DataMgr::UpdateTaskProgress();
}

void TaskWindow::WindowShowed() {
  taskHud_ = DataMgr::updateTaskHud().Connect([this] { RefreshHud(); });
  // And every change of the lists themselves.
  taskList_ = TaskMgr::upDataHud().Connect([this] { RefreshHud(); });
  // Scrolling was switched off as the window opened; now that it has shown, the lists may move
  // vertically.
  for (const char* page : {"srDaily", "srWeekly"}) Find<engine::ScrollView>(page).SetAxes(false, true);
}

void TaskWindow::RefreshHud() {
  SetShown("goDailyRedDot", FinishDailyTask());
  SetShown("goWeeklyRedDot", FinishWeeklyTask());
}

void TaskWindow::ShowGetEquip(const core::ShowGetEquipRequest& request) {
  cards_.push_back(request);
  // While a card is playing, the request just waits in the queue, so two cards do not share the
  // panel.
  if (!isPlaying_) PlayNextCard();
}

void TaskWindow::PlayNextCard() {
  if (cards_.empty()) {
    isPlaying_ = false;
    pGetEquip_->SetActive(false);
    return;
  }
  isPlaying_ = true;
  // Copied, because pop_front destroys the element that front refers to.
  const core::ShowGetEquipRequest card = cards_.front();
  cards_.pop_front();
  const core::GameDatas::Equip* row = DataMgr::dataEquip().GetEquip(card.equipId);
  // An id without a row in the table is skipped. The call goes on to the next card, or to the
  // empty queue, which resets isPlaying_ and hides the panel.
  if (!row) return PlayNextCard();

  engine::Node& panel = *pGetEquip_;
  auto& fade = *panel.Get<engine::CanvasGroup>();
  auto& light = panel.Find<engine::CanvasGroup>("iLight");
  // A fade still running on the panel would work against the alpha set to 0 below.
  engine::KillTweens(fade);
  // Over the window that sent it, which came to the front when it was shown.
  panel.SetAsLastSibling();
  panel.SetActive(true);
  fade.SetAlpha(0);
  light.SetAlpha(0);
  // The card is made only once the panel has faded in, so the delays inside count from that
  // moment. The row is held as a pointer into the equipment table, which must stay in place until
  // then.
  engine::FadeTo(fade, 1, kPanelInSeconds).OnComplete([this, row, self = engine::Handle<TaskWindow>(this)] {
    if (!self) return;
    engine::Node& prototype = pGetEquip_->Find("itemGetEquip");
    // A copy flies and is destroyed, leaving the prototype for the next card.
    auto& flyer = *prototype.Clone(prototype.Parent(), false).Get<inventory::ItemGetEquipCtr>();
    const core::GameSetting& settings = core::Settings();
    flyer.SetData(settings.GetEquipIcon(row->IconName), settings.GetEquipQualitySprites(row->Quality),
                  row->InitLv == core::kBlueprintLv);
    flyer.Show2();
    engine::Node& node = flyer.GetNode();
    auto& light = pGetEquip_->Find<engine::CanvasGroup>("iLight");
    engine::FadeTo(light, 1, kLightSeconds).SetDelay(kLightInDelay);
    engine::FadeTo(light, 0, kLightSeconds).SetDelay(kLightOutDelay);
    engine::ScaleTo(node, kShrunkScale, kFlightSeconds).SetDelay(kFlightDelay);
    engine::FadeTo(*pGetEquip_->Get<engine::CanvasGroup>(), 0, kFadeSeconds).SetDelay(kPanelOutDelay);
    engine::FadeTo(*node.Get<engine::CanvasGroup>(), 0, kFadeSeconds).SetDelay(kCardOutDelay);
    const auto target = shell::FlyTarget::At(shell::FlyPlace::Equip);
    // Without a target the card moves to where it already is. The tween still runs its full time,
    // and its completion is what carries the queue on.
    const engine::Vec2 to = target ? target->GetNode().Position() : node.Position();
    engine::MoveTo(node, to, kFlightSeconds)
        .SetDelay(kFlightDelay)
        .OnComplete([this, flyer = engine::Handle<engine::Node>(&node), self] {
          if (flyer) {
            // The scaling and the card's fade are due to end at the same moment as the flight, so
            // they may still be running on the node about to be destroyed.
            engine::KillTweens(*flyer);
            flyer->DestroyNow();
          }
          if (self) PlayNextCard();
        });
  });
}

}  // namespace ladle::progression
