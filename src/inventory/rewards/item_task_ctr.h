// One daily or weekly task in the task window: what it asks, how far it has come, its reward and its claim.
#pragma once

#include "base/signal.h"
#include "core/rewards/task_claim.h"
#include "core/tasks/bean_task.h"
#include "shell/windows/view.h"

namespace ladle::inventory {

// The reward of a task, by the task codes.
class ItemTaskReward : public shell::View {
 public:
  void SetData(core::TaskRewardType type, int value);
  // Redraws a gold reward, which follows the dishes' income.
  void UpdateHud();
  // What a claim shows: icons that fly, and a sound.
  void ShowClaim(const core::TaskClaim& claim) const;

 private:
  core::TaskRewardType type_{};
  int value_ = 0;
};

class ItemTaskCtr : public shell::View {
 public:
  // 0 daily, 1 weekly. The row follows the record of that id, which a new draw replaces.
  void SetData(core::TaskList list, const core::BeanTask& task);
  void UpdateHud();

 protected:
  void Bind() override;
  void OnEnable() override;
  void OnDisable() override { taskHud_ = {}; }

 private:
  const core::BeanTask* Task() const;
  void Click_GetReward();

  core::TaskList list_ = core::TaskList::Daily;
  int taskId_ = -1;
  bool isInit_ = false;
  engine::Handle<ItemTaskReward> itemTaskReward_;
  base::Subscription taskHud_;
};

}  // namespace ladle::inventory
