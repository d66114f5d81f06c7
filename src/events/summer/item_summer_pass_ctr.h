// One level of the summer pass: its free, silver and gold rewards, and their claims. It reads its level's
// record at each refresh, and the claim checks the pass again.
#pragma once

#include <functional>

#include "core/summer/summer_pass_claim.h"
#include "shell/windows/view.h"

namespace ladle::events {

class ItemSummerPassCtr : public shell::View {
 public:
  void SetData(int lv, bool isLast);
  void UpdateHud();
  bool CanGet() const;
  // Runs after a claim, for the window to redraw.
  void SetClaimed(std::function<void()> claimed) { claimed_ = std::move(claimed); }

 protected:
  void Bind() override;

 private:
  void Click_Get(core::SummerPassTrack track);
  void ShowTrack(core::SummerPassTrack track, bool isReached);

  int lv_ = 0;
  bool isLast_ = false;
  std::function<void()> claimed_;
};

}  // namespace ladle::events
