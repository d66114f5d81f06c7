/*
 * Brings parties in an endless cycle: spawn one guest per seat of the row, wait until they have
 * gone or come back, pause, and start over. PartySpawner keeps the handles of the current party,
 * and its subclasses decide how the guests arrive. A bus drives in and out around each party,
 * while pads stay in place and switch between a work and an idle animation. The wait for the table
 * comes once, before the first party.
 */
#include "floor/guests/party_spawners.h"

#include <algorithm>

#include "core/records/bean_chapter.h"
#include "engine/draw/rig.h"
#include "floor/effects/floor_effects.h"
#include "floor/guests/guest_ctr.h"
#include "floor/map/map_mgr.h"
#include "floor/rules/speeds.h"
#include "floor/seats/seat_ctr.h"
#include "floor/seats/seat_mgr.h"

namespace ladle::floor {
namespace {

constexpr float kPauseBetweenParties = 2;
constexpr float kSecondsToAlight = 0.5f;
constexpr float kPortalWarmUp = 0.7f;
constexpr float kPortalInterval = 0.05f;
constexpr float kCircleWarmUp = 0.5f;

}  // namespace

void PartySpawner::Load(const Attributes& attributes) {
  PlayerBase::Load(attributes);
  groupId_ = attributes.Int("groupId");
  spawnCount_ = attributes.Int("spawnCount");
}

float PartySpawner::CurrentSpeed() const { return GetCarBaseSpeed(); }

Routine PartySpawner::WaitForTable() {
  const core::BeanChapter& chapter = DataMgr::beanChapter();
  const SeatCtr* seat = SeatMgr::Instance()->GetSeat(groupId_);
  // If the map has no seat with this id, the saved unlock of the desk decides instead.
  while (!chapter.GetShopOpen() || !(seat ? seat->IsOpen() : chapter.GetDeskUnlock(groupId_)))
    co_await NextFrame();
}

GuestCtr* PartySpawner::SpawnGuest(Vec2 point, CharacterType type) {
  // The size of the party doubles as the index in the row: with groupId_ 20 and three guests so
  // far, the next seat is 23.
  const int seatId = groupId_ + static_cast<int>(party_.size());
  GuestCtr* guest = MapMgr::Instance()->Spawner().SpawnPartyGuest(point, seatId, type);
  // A missing seat is recorded too, as an empty handle. Without it the count would stand still and
  // the same missing seat would be tried again.
  party_.emplace_back(guest);
  FloorEffects::ShowEffSpawnYan(point);
  return guest;
}

Routine PartySpawner::WaitGuestBack() {
  // An empty handle counts as back, which covers guests already destroyed and seats that the map
  // lacks.
  const auto isBack = [](const Handle<GuestCtr>& guest) { return !guest || guest->canLeave(); };
  while (!std::ranges::all_of(party_, isBack)) co_await NextFrame();
  for (const Handle<GuestCtr>& guest : party_) {
    if (guest) guest->SetWaitOtherGuest(false);
  }
  // The next party counts its seats from the size of this list, so it must start out empty.
  party_.clear();
}

void VehicleCtr::Load(const Attributes& attributes) {
  PartySpawner::Load(attributes);
  transStartPos_ = attributes.Vector("transStartPos");
  transStandPos_ = attributes.Vector("transStandPos");
  transLeavePos_ = attributes.Vector("transLeavePos");
  spawnGuestPoint_ = attributes.Vector("spawnGuestPoint");
}

void VehicleCtr::Bind() {
  PartySpawner::Bind();
  // Parks the bus at its start while it waits for the table. The position comes from Load, which
  // has to run first.
  SetPosition(transStartPos_);
}

Routine VehicleCtr::Behave() {
  co_await WaitForTable();
  while (true) {
    SetPosition(transStartPos_);
    skeletonAnim().SetActive(true);
    co_await WalkTo(transStandPos_);
    SetSkeletonAnim(PlayerAnimEnum::Idle);
    for (int i = 0; i < spawnCount(); ++i) {
      co_await Seconds(kSecondsToAlight);
      SpawnGuest(spawnGuestPoint_, CharacterType::Vehicle);
    }
    co_await WaitGuestBack();
    co_await WalkTo(transLeavePos_);
    // Hidden during the pause, so that the jump back to the start is not seen.
    skeletonAnim().SetActive(false);
    co_await Seconds(kPauseBetweenParties);
  }
}

void PadSpawner::Load(const Attributes& attributes) {
  PartySpawner::Load(attributes);
  spawnGuestPoints_ = attributes.Points("spawnGuestPoints");
  // SpawnPoint takes the index modulo the number of points, so an empty list would divide by zero.
  // With two points, guests 0, 1 and 2 appear at points 0, 1 and 0.
  if (spawnGuestPoints_.empty()) attributes.Fail("a pad needs spawnGuestPoints");
}

Routine PadSpawner::Behave() {
  co_await WaitForTable();
  while (true) {
    SetSkeletonAnim(PlayerAnimEnum::Work);
    co_await BeginSpawnGuest();
    SetSkeletonAnim(PlayerAnimEnum::Idle);
    co_await WaitGuestBack();
    co_await Seconds(kPauseBetweenParties);
  }
}

Routine MatrixCtr::BeginSpawnGuest() {
  for (int i = 0; i < spawnCount(); ++i) {
    // The warm-up comes before the first guest only. Four guests are all there after about 0.7 + 3
    // * 0.05 = 0.85 seconds.
    co_await Seconds(i == 0 ? kPortalWarmUp : kPortalInterval);
    // Without this flag each guest would vanish as soon as it got back.
    if (GuestCtr* guest = SpawnGuest(SpawnPoint(i), CharacterType::Matrix)) guest->SetWaitOtherGuest(true);
  }
}

Routine FaZhenCtr::BeginSpawnGuest() {
  co_await Seconds(kCircleWarmUp);
  for (int i = 0; i < spawnCount(); ++i) SpawnGuest(SpawnPoint(i), CharacterType::Vehicle);
}

}  // namespace ladle::floor
