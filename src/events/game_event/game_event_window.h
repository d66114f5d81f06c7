// The weekly event: its state and countdown, its tasks with their rewards and medals, the choice of a
// difficulty with what each pays, and the ways into and out of its restaurant.
#pragma once

#include <vector>

#include "base/signal.h"
#include "base/time_span.h"
#include "core/requests/event_requests.h"
#include "events/game_event/item_event_task_ctr.h"
#include "progression/merchant/item_badges_ctr.h"
#include "shell/windows/base_window.h"

namespace ladle::events {

class GameEventWindow : public shell::BaseWindow<GameEventWindow, core::GameEventRequest> {
 public:
  // The rows follow the tasks, after a reward has been paid.
  void UpdateItemsHud();

 protected:
  void Initialized() override;
  void OnShowSetData(const Request& request) override;
  void RefreshHud() override;
  void WindowShowed() override;
  void WindowHided() override;
  void OnDataModifyNotify(core::ChangeNotifys kind) override;

 private:
  void Init();
  void Timer();
  void ShowTaskProgress() const;
  void Click_Enter();
  void ShowChooseDifficulty();
  void Click_ChooseDifficulty(int difficulty);
  void Click_Exit();
  void Click_DifficultyHelp(int difficulty);

  std::vector<engine::Handle<ItemEventTaskCtr>> itemEventTaskCtrs_;
  std::vector<engine::Handle<progression::ItemBadgesCtr>> itemBadgesCtrs_;
  std::vector<engine::Handle<ItemEventTaskCtr>> itemEventRewardCtrs_;
  base::TimeSpan tempTime_;
  bool showDiffChoose_ = false;
  bool isInit_ = false;
  base::Subscription timer_;
};

}  // namespace ladle::events
