// A player who watches no ads and opens no boxes, but claims the pass rewards that hold a flight. It reads
// the game's state to decide, but acts only through the screen.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "playtest/autoplay/finger.h"
#include "playtest/autoplay/shopping.h"
#include "shell/windows/window.h"

namespace ladle::playtest {

// It plays the restaurant that is open when it is made.
class PlainPlayer {
 public:
  explicit PlainPlayer(Session& session);

  // Does the most pressing thing, or waits a moment. Fails when it has bought nothing for 15 minutes.
  void TakeTurn();

  bool HasMovedOn() const { return !floor_; }
  // In seconds, between two purchases.
  double LongestWait() const { return longestWait_; }

 private:
  bool FollowTutorial();
  bool DoChore();
  bool Shop();
  bool BuyLevels(int group);
  bool BuyTask(int group);
  void MoveOn();
  // The pass window holds a flight while a reward that it shows can be claimed.
  bool ClaimPassReward();

  bool TouchOnFloor(engine::Node& target) const;
  void CloseBubble() const;
  void NotePurchase();

  Session& session_;
  Finger finger_;
  engine::Handle<engine::Node> floor_;  // the ground, which takes the drags and the idle taps
  engine::Handle<engine::Node> ui_;
  engine::Handle<engine::Node> tutorial_;
  std::vector<shell::Window*> windows_;
  std::vector<Offer> offers_ = Offers();
  double lastPurchase_;
  double lastChore_ = 0;
  double longestWait_ = 0;
};

}  // namespace ladle::playtest
