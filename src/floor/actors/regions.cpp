/*
 * Registers rectangles of the map with the walking grid's areas as the components are created.
 * PlayerBase::Update reports each step of a walk to those areas, and the callbacks given here then
 * turn the actor or change its drawing order.
 */
#include "floor/actors/regions.h"

#include <vector>

#include "base/log.h"
#include "engine/view/groups.h"
#include "floor/actors/player_base.h"
#include "floor/actors/walk_grid.h"

namespace ladle::floor {

engine::Rect ReadArea(const Attributes& attributes, std::string_view name) {
  const std::vector<Vec2> corners = attributes.Points(name);
  if (corners.size() != 2) attributes.Reject(name);
  return {corners[0], corners[1]};
}

void RegionSetPlayerDirCtr::Load(const Attributes& attributes) {
  area_ = ReadArea(attributes, "area");
  dir_ = ReadSide(attributes, "dir", Side::Keep);
}

void RegionSetPlayerDirCtr::OnCreate() {
  const Handle<WalkGrid> grid = WalkGrid::Instance();
  // WalkGrid sets its instance in Bind, so it must be bound before this runs. Otherwise the area
  // is logged and left out.
  if (!grid) return base::LogError("{} is outside a map's walking grid", GetNode().Name());
  // The callback holds its own copy of the side, not a pointer to this component. The face stays
  // at Keep, so only the side can change.
  grid->Areas().Add({.bounds = area_, .tag = "Player", .onStay = [dir = dir_](PlayerBase& staff) {
                       if (staff.CurrentAnim() == PlayerAnimEnum::WorkWalk) staff.Turn({.side = dir});
                     }});
}

void RegionSetPlayerSortCtr::Load(const Attributes& attributes) {
  area_ = ReadArea(attributes, "area");
  sorting_ = attributes.Int("sorting");
}

void RegionSetPlayerSortCtr::OnCreate() {
  const Handle<WalkGrid> grid = WalkGrid::Instance();
  if (!grid) return base::LogError("{} is outside a map's walking grid", GetNode().Name());
  grid->Areas().Add({.bounds = area_, .tag = "Guest", .onEnter = [sorting = sorting_](PlayerBase& guest) {
                       guest.GetNode().Get<engine::SortingGroup>()->SetOrder(sorting);
                     }});
}

}  // namespace ladle::floor
