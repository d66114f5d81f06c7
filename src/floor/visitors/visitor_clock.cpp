#include "floor/visitors/visitor_clock.h"

#include "core/records/bean_player.h"
#include "core/settings/game_setting.h"
#include "floor/map/map_mgr.h"
#include "floor/visitors/lnvestor_ctr.h"
#include "floor/visitors/robot_ctr.h"

namespace ladle::floor {
namespace {

constexpr int kSecondsToFirstRobot = 10;

template <class T>
T* FirstOrNull(const Node& map) {
  const std::vector<T*> all = map.GetAll<T>();
  return all.empty() ? nullptr : all.front();
}

// A new player's first two restaurants are left in peace, and so is an adventure.
bool AreVisitorsWelcome() {
  if (DataMgr::gameMode() == core::GameMode::Adventure) return false;
  return DataMgr::gameMode() == core::GameMode::Endless || DataMgr::CurrCity() != 0 ||
         DataMgr::CurrScene() > 1;
}

bool IsRobotAllowed() {
  return DataMgr::beanPlayer().TodaySpeedUpWatchCount() > 0 &&
         MapMgr::EmployeeCount() >= core::Settings().speedRobotLimitCount;
}

}  // namespace

void VisitorClock::Bind() {
  lnvestorCtr_ = FirstOrNull<LnvestorCtr>(GetNode());
  robotCtr_ = FirstOrNull<RobotCtr>(GetNode());
}

void VisitorClock::OnStart() {
  if (!lnvestorCtr_ || !AreVisitorsWelcome()) return;
  InvokeRepeating(1, 1, [this] { CheckInvestorAndRobot(); });
  Keep(ChangeNotify::Subscribe(ChangeNotifys::StopLogic, [this] { CancelInvokes(); }));
}

void VisitorClock::CheckInvestorAndRobot() {
  if (!robotCtr_ || !robotCtr_->isShow()) {
    lnvestorCtr_->Check();
    if (lnvestorCtr_->leaveCount() > 0) ++secondsSinceInvestor_;
  }
  if (!robotCtr_ || !(robotCtr_->isShow() || IsRobotAllowed())) return;
  if (robotCtr_->showCount() > 0) {
    robotCtr_->Check(!lnvestorCtr_->isShow());
  } else if (secondsSinceInvestor_ >= kSecondsToFirstRobot) {
    // Its first visit does not wait for the investor to leave; only the later ones do.
    secondsSinceInvestor_ = 0;
    robotCtr_->Show();
  }
}

}  // namespace ladle::floor
