#include "progression/tasks/task_window.h"

#include <algorithm>

#include "core/data/data_mgr.h"
#include "core/settings/game_setting.h"
#include "core/tables/data_equip.h"
#include "core/tasks/task_mgr.h"
#include "engine/draw/image.h"
#include "engine/scene/stage.h"
#include "engine/templates/templates.h"
#include "engine/tween/motions.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/view/groups.h"
#include "inventory/rewards/item_task_ctr.h"
#include "shell/audio/audio_mgr.h"

namespace ladle::progression {
namespace {

using core::DataMgr;
using core::TaskMgr;

bool HasCompleted(const std::vector<core::BeanTask>& tasks) {
  return std::ranges::any_of(
      tasks, [](const core::BeanTask& task) { return task.status == core::TaskStatus::Completed; });
}

// The row for finishing all the others.
constexpr core::TaskType kHeaderTask = core::TaskType::Header;

void BuildRows(engine::Node& header, engine::Node& content, core::TaskList list,
               const std::vector<core::BeanTask>& tasks) {
  content.DestroyChildrenNow();
  for (const core::BeanTask& task : tasks) {
    if (task.type == kHeaderTask) {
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
  pGetEquip_->SetParent(*GetNode().Parent());
  pGetEquip_->SetActive(false);
  Keep(core::HandleRequest<core::ShowGetEquipRequest>(
      [this](const core::ShowGetEquipRequest& request) { ShowGetEquip(request); }));
}

void TaskWindow::Initialized() {
  for (const bool isDaily : {true, false}) {
    auto& tab = Find<engine::Toggle>(isDaily ? "tgDaily" : "tgWeekly");
    Keep(tab.onChanged.Connect([this, isDaily](bool on) {
      if (!on) return;
      shell::AudioMgr::PlaySound(shell::SoundName::TouchDown);
      ShowTab(isDaily);
    }));
  }
  InitTaskItem();
}

void TaskWindow::InitTaskItem() {
  BuildRows(Find("itemDailyFinish"), Find("srDaily/content"), core::TaskList::Daily,
            TaskMgr::dailyTaskBeans());
  BuildRows(Find("itemWeeklyFinish"), Find("srWeekly/content"), core::TaskList::Weekly,
            TaskMgr::weeklyTaskBeans());
  for (inventory::ItemTaskCtr* row : GetNode().GetAll<inventory::ItemTaskCtr>()) row->UpdateHud();
}

void TaskWindow::ShowTab(bool isDaily) {
  SetShown("viewDaily", isDaily);
  SetShown("viewWeekly", !isDaily);
}

void TaskWindow::OnShowSetData(const Request& /*request*/) {
  for (const char* page : {"srDaily", "srWeekly"}) {
    auto& scroll = Find<engine::ScrollView>(page);
    scroll.SetAxes(false, false);
    scroll.Content().SetAnchoredPosition({});
  }
  if (FinishDailyTask() || FinishWeeklyTask()) {
    const bool isDaily = FinishDailyTask();
    Find<engine::Toggle>(isDaily ? "tgDaily" : "tgWeekly").SetOnSilently(true);
    Find<engine::Toggle>(isDaily ? "tgWeekly" : "tgDaily").SetOnSilently(false);
    ShowTab(isDaily);
  }
  DataMgr::UpdateTaskProgress();
}

void TaskWindow::WindowShowed() {
  taskHud_ = DataMgr::updateTaskHud().Connect([this] { RefreshHud(); });
  for (const char* page : {"srDaily", "srWeekly"}) Find<engine::ScrollView>(page).SetAxes(false, true);
}

void TaskWindow::RefreshHud() {
  SetShown("goDailyRedDot", FinishDailyTask());
  SetShown("goWeeklyRedDot", FinishWeeklyTask());
}

void TaskWindow::ShowGetEquip(const core::ShowGetEquipRequest& request) {
  cards_.push_back(request);
  if (!isPlaying_) PlayNextCard();
}

void TaskWindow::PlayNextCard() {
  if (cards_.empty()) {
    isPlaying_ = false;
    pGetEquip_->SetActive(false);
    return;
  }
  isPlaying_ = true;
  const core::ShowGetEquipRequest card = cards_.front();
  cards_.pop_front();
  const core::GameDatas::Equip* row = DataMgr::dataEquip().GetEquip(card.equipId);
  if (!row) return PlayNextCard();

  engine::Node& panel = *pGetEquip_;
  auto& fade = *panel.Get<engine::CanvasGroup>();
  auto& light = panel.Find<engine::CanvasGroup>("iLight");
  engine::KillTweens(fade);
  panel.SetActive(true);
  fade.SetAlpha(0);
  light.SetAlpha(0);
  engine::FadeTo(fade, 1, 0.2f).OnComplete([this, row, self = engine::Handle<TaskWindow>(this)] {
    if (!self) return;
    engine::Node& prototype = pGetEquip_->Find("itemGetEquip");
    engine::Node& flyer = prototype.Clone(prototype.Parent(), true);
    flyer.Find<engine::Image>("").SetSprite(core::Settings().GetEquipQualitySprites(row->Quality).equipBg);
    flyer.Find<engine::Image>("iIcon").SetSprite(core::Settings().GetEquipIcon(row->IconName));
    auto& light = pGetEquip_->Find<engine::CanvasGroup>("iLight");
    engine::FadeTo(light, 1, 0.3f).SetDelay(0.1f);
    engine::FadeTo(light, 0, 0.3f).SetDelay(1.2f);
    engine::ScaleTo(flyer, 0.2f, 1).SetDelay(1.5f);
    engine::FadeTo(*pGetEquip_->Get<engine::CanvasGroup>(), 0, 0.2f).SetDelay(2);
    engine::Node* target = engine::StageRoot().TryFind("btEquip");
    const engine::Vec2 to = target ? target->Position() : flyer.Position();
    engine::MoveTo(flyer, to, 1)
        .SetDelay(1.5f)
        .OnComplete([this, flyer = engine::Handle<engine::Node>(&flyer), self] {
          if (flyer) flyer->DestroyNow();
          if (self) PlayNextCard();
        });
  });
}

}  // namespace ladle::progression
