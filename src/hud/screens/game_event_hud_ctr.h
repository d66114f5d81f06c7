// The cover over a move into or out of an event's restaurant. A themed door appears and waits while a bar
// fills; under it the floor is taken away, the player is moved across and the floor is built again; then the
// door opens onto the new restaurant. The same scene leads in and out, whichever way the flag points.
// Attributes: fillSeconds, intro (the door appears before it waits), last (its clip on the way through),
// summer (the summer event's flag, in place of the weekly event's).
#pragma once

#include <string>

#include "hud/screens/screen.h"

namespace ladle::hud {

class GameEventHudCtr : public Screen {
 protected:
  void Load(const engine::Attributes& attributes) override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void StartTravelCounter();
  void CountTravel();
  void FillEnded();
  engine::Routine OpenOnFloor();
  void DoorCompleted(const std::string& clip);

  float fillSeconds_ = 2;
  bool intro_ = true;
  std::string last_ = "xiaoshi";
  bool isSummer_ = false;
  bool isEnter_ = true;
  std::string travelPrefix_;
};

}  // namespace ladle::hud
