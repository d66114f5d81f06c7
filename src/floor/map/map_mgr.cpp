#include "floor/map/map_mgr.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/utils/random_utils.h"
#include "engine/math/screen.h"
#include "floor/actors/regions.h"
#include "floor/actors/walk_grid.h"
#include "floor/kitchen/cook_table_ctr.h"
#include "floor/kitchen/machine_ctr.h"
#include "floor/seats/boxed_group.h"
#include "floor/staff/player_ctr.h"

namespace ladle::floor {
namespace {

// Half a crate and half a person.
constexpr float kBesideABox = 1.3f;
constexpr float kPersonHeight = 1.35f;

// How far apart idle staff stand.
constexpr float kElbowRoom = 0.9f;
// A face, from the feet.
constexpr Vec2 kFace{0, 0.95f};
constexpr Vec2 kFaceHalfSize{0.39f, 0.37f};

// Whoever stands just below a box is drawn in front of it, and hides it from the player who is to tap it.
Vec2 StepAside(Vec2 spot, Vec2 box) {
  const bool hides =
      std::abs(spot.x - box.x) < kBesideABox && spot.y < box.y && spot.y > box.y - kPersonHeight;
  if (!hides) return spot;
  return {box.x + (spot.x < box.x ? -kBesideABox : kBesideABox), spot.y};
}

}  // namespace

void MapMgr::Load(const Attributes& attributes) {
  randomRegion_ = ReadArea(attributes, "randomRegion");
  isShowSnow_ = attributes.Bool("isShowSnow");
  cameraOrthoSize_ = attributes.Float("cameraOrthoSize", engine::kDefaultCameraSize);
  cameraBoundaryHeight_ = attributes.Vector("cameraBoundaryHeight", {-cameraOrthoSize_, cameraOrthoSize_});
}

void MapMgr::Bind() {
  Node& map = GetNode();
  if (map.GetAll<WalkGrid>().empty()) throw engine::TemplateError(map.Name() + " has no WalkGrid");
  spawner_ = map.Get<GuestSpawner>();
  staff_ = map.Get<StaffRoster>();
  pets_ = map.Get<PetTeam>();
  visitors_ = map.Get<VisitorClock>();
  orders_.SetMachines(map.GetAll<MachineCtr>());
  SetInstance(this);
}

int MapMgr::EmployeeCount() {
  const Handle<MapMgr> map = Instance();
  return map ? static_cast<int>(map->Staff().employeeList().size()) : 0;
}

PetBonus MapMgr::ActivePetBonus() {
  const Handle<MapMgr> map = Instance();
  return map ? map->Pets().Bonus() : PetBonus{};
}

// Where the floor leaves a choice, a spot where nobody else stands already. The other spots tried are found
// from the one drawn, so that idle staff take no more of the game's random numbers than they did.
Vec2 MapMgr::GetRandomPos() const {
  const Vec2 drawn = core::Utils::GetRandomBoxLocation(randomRegion_);
  const float middle = (randomRegion_.min.x + randomRegion_.max.x) / 2;
  std::optional<Vec2> free;
  for (const float x : {drawn.x, 2 * middle - drawn.x, drawn.x + kElbowRoom, drawn.x - kElbowRoom}) {
    const Vec2 spot = Placed({std::clamp(x, randomRegion_.min.x, randomRegion_.max.x), drawn.y});
    if (!IsFree(spot)) continue;
    // Level pills are drawn in front of people: nobody waits with one over the face.
    if (!PillCoveredBy(spot + kFace, kFaceHalfSize)) return spot;
    if (!free) free = spot;
  }
  return free.value_or(Placed(drawn));
}

// Where a worker goes who stands where another stands. It draws no random number, so that the game's other
// draws stay as they were. The open floor nearest to a step may lie beyond a wall, such as the strip behind
// a row of machines, where nobody can walk.
std::optional<Vec2> MapMgr::MakeRoom(const PlayerCtr& worker) const {
  const Vec2 at = worker.Position();
  if (IsFree(at, &worker)) return std::nullopt;
  WalkGrid& walks = *WalkGrid::Instance();
  for (const Vec2 step : {Vec2{kElbowRoom, 0}, Vec2{-kElbowRoom, 0}, Vec2{0, -kElbowRoom},
                          Vec2{0, kElbowRoom}, Vec2{2 * kElbowRoom, 0}, Vec2{-2 * kElbowRoom, 0}}) {
    const Vec2 spot = Placed(at + step);
    if (Distance(spot, at) > kElbowRoom / 2 && IsFree(spot, &worker) && walks.Reaches(at, spot)) return spot;
  }
  return std::nullopt;
}

bool MapMgr::IsFree(Vec2 spot, const PlayerCtr* but) const {
  return std::ranges::none_of(StaffOnFloor(), [spot, but](const Handle<PlayerCtr>& worker) {
    return worker && worker != but && worker->GetNode().IsActiveInHierarchy() &&
           Distance(worker->Position(), spot) < kElbowRoom;
  });
}

const std::vector<Handle<PlayerCtr>>& MapMgr::StaffOnFloor() const {
  if (!staffOnFloor_) {
    const std::vector<PlayerCtr*> found = GetNode().GetAll<PlayerCtr>();
    staffOnFloor_.emplace(found.begin(), found.end());
  }
  return *staffOnFloor_;
}

Vec2 MapMgr::Placed(Vec2 spot) const {
  for (const MachineCtr* machine : orders_.Machines()) {
    if (machine->IsLockShown()) spot = StepAside(spot, machine->GetNode().Position());
    for (const CookTableCtr* table : machine->cookTableCtrs()) {
      if (table->IsBoxed()) spot = StepAside(spot, table->GetNode().Position());
    }
  }
  return WalkGrid::Instance()->Grid().NearestOpen(spot);
}

std::optional<Vec2> MapMgr::PillCoveredBy(Vec2 centre, Vec2 halfSize) const {
  for (const MachineCtr* machine : orders_.Machines()) {
    const std::optional<Vec2> pill = machine->PillPos();
    if (pill && std::abs(pill->x - centre.x) < kPillHalfSize.x + halfSize.x &&
        std::abs(pill->y - centre.y) < kPillHalfSize.y + halfSize.y)
      return pill;
  }
  return std::nullopt;
}

void MapMgr::UnwrapAll() {
  for (CookTableCtr* table : GetNode().GetAll<CookTableCtr>()) table->ClickActivityMachine();
  for (BoxedGroup* group : GetNode().GetAll<BoxedGroup>()) group->ClickActivityTable();
  for (PlayerCtr* worker : staff_->employeeList()) worker->ClickUnlockWaiter();
}

}  // namespace ladle::floor
