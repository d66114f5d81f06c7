// The root of the restaurant that is being played, and the way to its parts. docs/maps.md describes a map.
#pragma once

#include <optional>

#include "engine/math/rect.h"
#include "engine/scene/singleton.h"
#include "floor/guests/guest_spawner.h"
#include "floor/kitchen/order_book.h"
#include "floor/names.h"
#include "floor/rules/pet_skills.h"
#include "floor/staff/pet_team.h"
#include "floor/staff/staff_roster.h"
#include "floor/visitors/visitor_clock.h"

namespace ladle::floor {

class MapMgr : public engine::Component, public engine::Singleton<MapMgr> {
 public:
  // Both count nothing without a map.
  static int EmployeeCount();
  static PetBonus ActivePetBonus();

  OrderBook& Orders() { return orders_; }
  GuestSpawner& Spawner() const { return *spawner_; }
  StaffRoster& Staff() const { return *staff_; }
  PetTeam& Pets() const { return *pets_; }

  // Each is null if the map lacks it.
  MachineCtr* GetMachine(int groupId) const { return orders_.GetMachine(groupId); }
  LnvestorCtr* lnvestorCtr() const { return visitors_->lnvestorCtr(); }
  RobotCtr* robotCtr() const { return visitors_->robotCtr(); }

  // Half the size of a machine's level pill, which marks and badges keep clear of.
  static constexpr Vec2 kPillHalfSize{0.66f, 0.36f};
  // The place of the level pill that something of this half size, centred there, would cover.
  std::optional<Vec2> PillCoveredBy(Vec2 centre, Vec2 halfSize) const;

  // Somewhere for idle staff to stand, clear of the crates and boxes that wait for a tap, and of each other.
  Vec2 GetRandomPos() const;
  // Whether no member of staff, other than `but`, stands at the spot.
  bool IsFree(Vec2 spot, const PlayerCtr* but = nullptr) const;
  // A free spot near by for one who stands where someone else stands; none if it stands alone.
  std::optional<Vec2> MakeRoom(const PlayerCtr& worker) const;
  // Told as a member of staff comes or goes, so that the floor looks for its staff again.
  void ForgetStaffOnFloor() { staffOnFloor_.reset(); }

  bool isShowSnow() const { return isShowSnow_; }
  float cameraOrthoSize() const { return cameraOrthoSize_; }
  // The lowest (x) and highest (y) that can be seen.
  Vec2 cameraBoundaryHeight() const { return cameraBoundaryHeight_; }

  // Opens every box and greets every new hire, as taps would.
  void UnwrapAll();

 protected:
  void Load(const Attributes& attributes) override;
  void Bind() override;

 private:
  // Out of the way of the crates and boxes, on open floor.
  Vec2 Placed(Vec2 spot) const;
  // Every member of staff on the floor. Idle staff ask every frame, and the floor is too large to search as
  // often, so it is searched after each coming and going.
  const std::vector<engine::Handle<PlayerCtr>>& StaffOnFloor() const;
  OrderBook orders_;
  GuestSpawner* spawner_ = nullptr;
  StaffRoster* staff_ = nullptr;
  PetTeam* pets_ = nullptr;
  VisitorClock* visitors_ = nullptr;
  engine::Rect randomRegion_;
  bool isShowSnow_ = false;
  float cameraOrthoSize_ = 0;
  Vec2 cameraBoundaryHeight_;
  mutable std::optional<std::vector<engine::Handle<PlayerCtr>>> staffOnFloor_;
};

}  // namespace ladle::floor
