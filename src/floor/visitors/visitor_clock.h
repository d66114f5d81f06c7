// Decides once a second whether the investor or the robot comes or goes. While the robot offers its
// speed-up or counts it down, the investor's clock stands still.
#pragma once

#include "floor/names.h"

namespace ladle::floor {

class LnvestorCtr;
class RobotCtr;

class VisitorClock : public engine::Component {
 public:
  // Null on a map without one.
  LnvestorCtr* lnvestorCtr() const { return lnvestorCtr_; }
  RobotCtr* robotCtr() const { return robotCtr_; }

 protected:
  void Bind() override;
  void OnStart() override;

 private:
  void CheckInvestorAndRobot();

  LnvestorCtr* lnvestorCtr_ = nullptr;
  RobotCtr* robotCtr_ = nullptr;
  int secondsSinceInvestor_ = 0;
};

}  // namespace ladle::floor
