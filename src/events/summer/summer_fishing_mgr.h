// The fishing scene over the summer floor: a bait is cast, a fish bites and its reward is shown. The catch is
// made, and paid, at the tap; the cast, the wait and the reward panel only show it, so that closing the
// scene, the event's end or a crash cannot lose it or pay it twice. A box or an item caught shows its window
// once the panel has gone. It closes with the floor.
#pragma once

#include <optional>

#include "base/signal.h"
#include "core/requests/requests.h"
#include "core/summer/summer_fishing.h"
#include "engine/runtime/routine.h"
#include "shell/windows/view.h"

namespace ladle::events {

class SummerFishingMgr : public shell::View {
 public:
  void Click_Fishing(core::BaitType bait);
  void Click_GetRewardNow();
  void Click_CloseFishing();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void UpdateState();
  void CreateSubTips(core::BaitType bait);
  void CreateTips(const std::string& info);
  void ShowGetRewardView();
  engine::Routine Catching();
  engine::Routine Rewarding();
  void AnglerCompleted(const std::string& clip);

  std::optional<core::SummerCatch> catch_;
  core::HeldRequests shown_;  // the box or card of the catch, which waits for its panel
  int getFishId_ = 0;
  bool isClosing_ = false;
  base::Subscription anglerDone_;
};

}  // namespace ladle::events
