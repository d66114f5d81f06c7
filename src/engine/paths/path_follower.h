// Moves a point along a path. However long a step is, the point stays on the path and stops at its end.
#pragma once

#include <cstddef>

#include "engine/math/vec2.h"
#include "engine/paths/path.h"

namespace ladle::engine {

// Goes straight from waypoint to waypoint at one speed. It halts before a link until told to cross.
class PathFollower {
 public:
  virtual ~PathFollower() = default;

  // In units a second.
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  Vec2 Velocity() const { return velocity_; }

  void Follow(Path path);
  virtual void Stop();

  bool ReachedEnd() const { return next_ == path_.size(); }
  bool AtLink() const { return !ReachedEnd() && path_[next_].overLink; }
  // Goes on beyond the link at which it halted, and gives that link's far end.
  Vec2 CrossLink();

  // Where something that was at `position` is `seconds` later.
  virtual Vec2 Step(Vec2 position, float seconds);

 protected:
  // Goes `distance` further at `speed`, and sets the velocity to match.
  Vec2 Advance(Vec2 position, float distance, float speed);
  // How far it is to the end, or to the next link.
  float DistanceToHalt(Vec2 position) const;
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }

 private:
  Path path_;
  std::size_t next_ = 0;
  float speed_ = 1;
  Vec2 velocity_;
};

// Gathers speed, brakes before it halts, and turns its velocity gradually. `Speed` is its top speed, and a
// new path keeps the pace it has, so it suits chasing something that moves.
class SteeringFollower final : public PathFollower {
 public:
  void Stop() override;
  Vec2 Step(Vec2 position, float seconds) override;

 private:
  float pace_ = 0;
};

}  // namespace ladle::engine
