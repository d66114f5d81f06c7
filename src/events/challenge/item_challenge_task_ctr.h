// One task of the mid-week challenge: what it asks, how far it has come, its reward and its claim. It follows
// the record of its task's id, so a new draw of the list is met by new rows.
#pragma once

#include "base/signal.h"
#include "shell/windows/view.h"

namespace ladle::events {

class ItemChallengeTaskCtr : public shell::View {
 public:
  void SetData(int taskId);
  int TaskId() const { return taskId_; }
  void UpdateHud();

 protected:
  void Bind() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Click_Claim();

  int taskId_ = -1;
  bool isInit_ = false;
  base::Subscription taskHud_;
  base::Subscription challengeHud_;
};

}  // namespace ladle::events
