// What a member sees: the club's level, profit and season, and two tabs, its members by what they gave this
// season and its chat.
#pragma once

#include <vector>

#include "base/signal.h"
#include "clubs/windows/toggle_club_group.h"
#include "shell/windows/view.h"

namespace ladle::clubs {

class ViewClubCtr : public shell::View {
 public:
  void ShowWindow();

 protected:
  void Bind() override;
  void OnDisable() override;

 private:
  void RefreshState();
  void RefreshMembers();
  void RefreshMessages();
  void OnDataModifyNotify(core::ChangeNotifys kind);
  enum class Tab { Members, Donation, Messages };

  void ShowTab(Tab tab);
  void UpdateRewardsState();
  void SetRewardsData();
  void Click_ClaimRewards();

  Tab tab_ = Tab::Members;
  // The members have loaded since the view was shown, and the opening was reported.
  bool isInit_ = false;
  std::vector<ToggleClubGroup> tabs_;
  std::vector<base::Subscription> memberClicks_;
};

}  // namespace ladle::clubs
