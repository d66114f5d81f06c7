// The investor, who drops by now and then and waits a little while with a gift of gold or gems.
#pragma once

#include "core/requests/floor_requests.h"
#include "engine/prefs/pref.h"
#include "floor/actors/player_base.h"

namespace ladle::floor {

class LnvestorCtr : public PlayerBase {
 public:
  // His visits on this day in this restaurant. The first three come sooner.
  static inline const engine::IntPref showCount{"ShowLnvestorCount", 0};

  bool isShow() const { return isShow_; }
  // How often he has left a restaurant with a large staff.
  int leaveCount() const { return leaveCount_; }

  // Once a second.
  void Check();
  void Show();
  // Asks for the window with his gift.
  void Click();
  void Leave();
  // He is gone at once.
  void Disable();

 protected:
  float CurrentSpeed() const override;
  void Load(const Attributes& attributes) override;
  void Bind() override;

 private:
  int GetShowTime() const;
  int GetLeaveTime() const;

  int groupId_ = 0;  // his row of the advert table
  Vec2 enterPos_;
  Vec2 standPos_;
  bool isShow_ = false;
  int leaveCount_ = 0;
  int timer_ = 0;
  core::InvestorRequest gift_;
};

}  // namespace ladle::floor
