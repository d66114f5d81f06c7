/*
 * Builds the grid and its path finder from a map's attributes, and finds ways and standing places
 * on it.
 */
#include "floor/actors/walk_grid.h"

#include <utility>

#include "base/errors.h"
#include "base/log.h"

namespace ladle::floor {

void WalkGrid::Load(const Attributes& attributes) {
  try {
    grid_.emplace(attributes.Text("rows"), attributes.Vector("origin"), attributes.Float("cell"));
  } catch (const base::FormatError& error) {
    attributes.Fail(error.what());
  }
  // The finder is built on the grid held here, so the grid must come first.
  finder_.emplace(*grid_);
}

engine::Path WalkGrid::FindPath(Vec2 from, Vec2 to, engine::LinkUse links) {
  if (from == to) return {};
  if (std::optional<engine::Path> path = finder_->Find(from, to, links)) return std::move(*path);
  base::LogWarning("The map has no way from ({}, {}) to ({}, {})", from.x, from.y, to.x, to.y);
  return {{to}};
}

Vec2 WalkGrid::Beside(Vec2 anchor, Vec2 offset) const {
  const Vec2 start = grid_->NearestOpen(anchor);
  // The farthest point is tried first: an offset of (1, 0) is tried at 1, 0.7 and 0.4.
  for (const float share : {1.0f, 0.7f, 0.4f}) {
    if (grid_->IsClear(start, anchor + offset * share)) return anchor + offset * share;
  }
  return start;
}

}  // namespace ladle::floor
