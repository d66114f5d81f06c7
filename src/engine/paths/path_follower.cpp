/*
 * Advances a point along its path by spending a travel distance on one waypoint after another.
 * Step picks the distance and Advance uses it up, halting at the end or before a link until
 * CrossLink moves on. The steering variant only chooses a varying pace and smooths the reported
 * velocity; the positions still come from Advance.
 */
#include "engine/paths/path_follower.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ladle::engine {
namespace {

constexpr float kSecondsToTopSpeed = 0.2f;
constexpr float kSecondsToTurn = 0.08f;

}  // namespace

// Velocity is left alone, so a new path does not interrupt the motion.
void PathFollower::Follow(Path path) {
  path_ = std::move(path);
  next_ = 0;
}

void PathFollower::Stop() {
  Follow({});
  velocity_ = {};
}

Vec2 PathFollower::CrossLink() { return path_.at(next_++).position; }

Vec2 PathFollower::Step(Vec2 position, float seconds) { return Advance(position, speed_ * seconds, speed_); }

Vec2 PathFollower::Advance(Vec2 position, float distance, float speed) {
  while (!ReachedEnd() && !AtLink()) {
    const Vec2 target = path_[next_].position;
    const float gap = Distance(position, target);
    // With a distance of zero or more, passing this test means the gap is above zero, so it can be
    // divided by.
    if (gap > distance) {
      const Vec2 heading = (target - position) / gap;
      velocity_ = heading * speed;
      return position + heading * distance;
    }
    // What is left after a waypoint goes towards the next, so a long step can round several
    // corners.
    distance -= gap;
    position = target;
    ++next_;
  }
  velocity_ = {};
  return position;
}

float PathFollower::DistanceToHalt(Vec2 position) const {
  float distance = 0;
  for (std::size_t i = next_; i < path_.size() && !path_[i].overLink; ++i) {
    distance += Distance(position, path_[i].position);
    position = path_[i].position;
  }
  return distance;
}

void SteeringFollower::Stop() {
  PathFollower::Stop();
  pace_ = 0;
}

Vec2 SteeringFollower::Step(Vec2 position, float seconds) {
  const float acceleration = Speed() / kSecondsToTopSpeed;
  // The highest speed from which braking still ends at the halt, v = sqrt(2ad). With a top speed
  // of 2 the acceleration is 10, so 0.05 units before the halt the pace is at most 1.
  const float canStillBrake = std::sqrt(2 * acceleration * DistanceToHalt(position));
  pace_ = std::min({pace_ + acceleration * seconds, Speed(), canStillBrake});

  const Vec2 before = Velocity();
  position = Advance(position, pace_ * seconds, pace_);
  if (ReachedEnd() || AtLink()) {
    // Advance has already zeroed the velocity, and blending it with the old one would leave some
    // motion at a halt.
    pace_ = 0;
  } else {
    SetVelocity(Lerp(before, Velocity(), Clamp01(seconds / kSecondsToTurn)));
  }
  return position;
}

}  // namespace ladle::engine
