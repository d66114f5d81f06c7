// The map as those who walk it know it: where they may step, and the areas that act on them.
#pragma once

#include <optional>

#include "engine/paths/nav_grid.h"
#include "engine/paths/path_finder.h"
#include "engine/paths/trigger_areas.h"
#include "engine/scene/singleton.h"
#include "floor/names.h"

namespace ladle::floor {

class PlayerBase;

class WalkGrid : public engine::Component, public engine::Singleton<WalkGrid> {
 public:
  engine::NavGrid& Grid() { return *grid_; }
  engine::TriggerAreas<PlayerBase>& Areas() { return areas_; }

  // Where walls part the two points it warns and leads straight, as a jam would be worse.
  engine::Path FindPath(Vec2 from, Vec2 to, engine::LinkUse links);
  // Whether one on foot gets from the one point to the other.
  bool Reaches(Vec2 from, Vec2 to) { return finder_->Find(from, to, engine::LinkUse::Never).has_value(); }

  // The point `offset` from `anchor`, drawn in as far as it takes to have open floor between them.
  Vec2 Beside(Vec2 anchor, Vec2 offset) const;

 protected:
  void Load(const Attributes& attributes) override;
  void Bind() override { SetInstance(this); }

 private:
  std::optional<engine::NavGrid> grid_;
  std::optional<engine::PathFinder> finder_;
  engine::TriggerAreas<PlayerBase> areas_;
};

}  // namespace ladle::floor
