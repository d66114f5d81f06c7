/*
 * Puts special workers on the floor while they are due, and leaves their departure to their
 * shifts. They are collected once at start; after that, refreshes check the clock and the number,
 * while upgrades and hirings check the number alone.
 */
#include "floor/staff/special_waiter_mgr.h"

#include <algorithm>
#include <array>

#include "core/staff/special_workers.h"
#include "core/tables/data_worker.h"
#include "floor/actors/walk_grid.h"
#include "floor/map/game_mgr.h"
#include "floor/staff/player_ctr.h"
#include "floor/staff/shift.h"

namespace ladle::floor {

void SpecialWaiterMgr::Load(const Attributes& attributes) {
  if (attributes.Has("specialWorkerPos")) specialWorkerPos_ = attributes.Vector("specialWorkerPos");
}

void SpecialWaiterMgr::OnStart() {
  // This must come before the first check, which would otherwise count no workers.
  for (const SpWorkerStateCtr* shift : GetNode().GetAll<SpWorkerStateCtr>()) {
    workers_.push_back(shift->GetNode().Get<PlayerCtr>());
  }
  const auto checkTime = [this] {
    core::SpecialWorkers::CheckTime();
    CheckWorkerNum();
  };
  checkTime();
  Keep(GameMgr::refreshHandle().Connect(checkTime));
  for (const ChangeNotifys kind : {ChangeNotifys::UpgradeWorker, ChangeNotifys::HireSpecialWorker}) {
    Keep(ChangeNotify::Subscribe(kind, [this] { CheckWorkerNum(); }));
  }
}

// It only ever brings them. Each leaves by itself, when its work in hand is done.
void SpecialWaiterMgr::CheckWorkerNum() {
  // One place for each worker: at() throws past the third, so a larger group needs more entries
  // here.
  constexpr std::array kPlacesInGroup = {Vec2{}, Vec2{-0.7f, 0.2f}, Vec2{0.7f, 0.2f}};
  if (!specialWorkerPos_ || !AreSpecialWorkersDue()) return;
  // A GetWorkerNum of 1 with three workers gives min(2, 3), so two come.
  const int count = std::min(1 + DataMgr::dataWorker().GetWorkerNum(), static_cast<int>(workers_.size()));
  for (int i = 0; i < count; ++i) {
    // Whoever is already on the floor keeps their place and their job.
    if (workers_[i]->GetNode().IsActive()) continue;
    workers_[i]->SetPosition(WalkGrid::Instance()->Beside(*specialWorkerPos_, kPlacesInGroup.at(i)));
    workers_[i]->SetActive(true);
  }
}

}  // namespace ladle::floor
