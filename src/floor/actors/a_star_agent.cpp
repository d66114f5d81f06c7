/*
 * Leads a node along a path: `StartPath` sets the route and the callback, and repeated calls of
 * `Step` move the node until the end is reached.
 */
#include "floor/actors/a_star_agent.h"

#include <utility>

#include "floor/actors/walk_grid.h"

namespace ladle::floor {

AStarAgent::AStarAgent(Travel travel)
    : travel_(travel),
      follower_(travel == Travel::Scamper ? std::make_unique<engine::SteeringFollower>()
                                          : std::make_unique<engine::PathFollower>()) {}

void AStarAgent::StartPath(Vec2 from, Vec2 end, std::function<void()> onReached) {
  const auto links = travel_ == Travel::Scamper ? engine::LinkUse::Allowed : engine::LinkUse::Never;
  // Straight travel is a path of the end point alone and never asks the grid.
  follower_->Follow(travel_ == Travel::Straight ? engine::Path{{end}}
                                                : WalkGrid::Instance()->FindPath(from, end, links));
  onReached_ = std::move(onReached);
  underWay_ = true;
}

void AStarAgent::Stop() {
  follower_->Stop();
  onReached_ = nullptr;
  underWay_ = false;
}

void AStarAgent::Step(Node& node, float seconds) {
  node.SetAnchoredPosition(follower_->Step(node.AnchoredPosition(), seconds));
  if (!follower_->ReachedEnd()) return;
  underWay_ = false;
  // Emptied before the call, so it fires once and may itself start a new path without losing the
  // new callback.
  if (const auto onReached = std::exchange(onReached_, nullptr)) onReached();
}

}  // namespace ladle::floor
