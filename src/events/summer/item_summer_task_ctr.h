// One summer task, or one chain of steps: the current step's text, progress and rewards, and its claim. The
// row names its record by list and kind and finds it again at each refresh, so a redraw of the lists cannot
// leave it paying from a record that is gone.
#pragma once

#include "base/signal.h"
#include "core/summer/summer_task_claim.h"
#include "shell/windows/view.h"

namespace ladle::events {

class ItemSummerTaskCtr : public shell::View {
 public:
  void SetData(core::SummerTaskTab list, core::TaskType kind);
  void UpdateHud();
  core::TaskType Kind() const { return kind_; }

 protected:
  void Bind() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Click_GetReward();

  core::SummerTaskTab list_ = core::SummerTaskTab::Daily;
  core::TaskType kind_{};
  bool isInit_ = false;
  base::Subscription taskHud_;
};

}  // namespace ladle::events
