// What finds an actor's way and takes it there.
#pragma once

#include <functional>
#include <memory>

#include "engine/paths/path_follower.h"
#include "floor/names.h"

namespace ladle::floor {

enum class Travel {
  Walk,      // over the grid, at an even pace
  Scamper,   // over the grid and its links, gathering speed and braking
  Straight,  // on wheels or through the air
};

class AStarAgent {
 public:
  explicit AStarAgent(Travel travel = Travel::Walk);

  float GetSpeed() const { return follower_->Speed(); }
  void SetSpeed(float speed) { follower_->SetSpeed(speed); }
  Vec2 Velocity() const { return follower_->Velocity(); }

  // It replaces the path under way, whose callback then never runs.
  void StartPath(Vec2 from, Vec2 end, std::function<void()> onReached = {});
  void Stop();
  bool ReachedEndOfPath() const { return !underWay_; }
  // It halts before a link. Crossing gives the far end, to which the caller moves the actor.
  bool AtLink() const { return follower_->AtLink(); }
  Vec2 CrossLink() { return follower_->CrossLink(); }

  // Moves a node whose parent stands at the origin.
  void Step(Node& node, float seconds);

 private:
  Travel travel_;
  std::unique_ptr<engine::PathFollower> follower_;
  std::function<void()> onReached_;
  bool underWay_ = false;
};

}  // namespace ladle::floor
