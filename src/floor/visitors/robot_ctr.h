// The robot, which offers a minute's speed-up for an ad and stays to count it down.
#pragma once

#include "floor/names.h"

namespace ladle::engine {
class Rig;
}

namespace ladle::floor {

class RobotCtr : public engine::Component {
 public:
  // From its offer until it leaves.
  bool isShow() const { return isShow_; }
  int showCount() const { return showCount_; }

  // Once a second, after its first visit.
  void Check(bool canShow);
  void Show();
  // Asks for the window with its offer.
  void Click();
  // It does not while a speed-up runs.
  void Leave();

 protected:
  void Bind() override;
  void OnStart() override;

 private:
  void Activate();
  void RefreshTimer();
  void ShowParts(bool isOffering);

  Node* body_ = nullptr;
  engine::Rig* skeleton_ = nullptr;
  bool isShow_ = false;
  bool isSpeedingUp_ = false;
  int showCount_ = 0;
  int timer_ = 0;
};

}  // namespace ladle::floor
