/*
 * Creates guests and cars from templates and puts each at its entry, then hands it to its seat or
 * lane. LateUpdate runs one timer per kind, and one per balloon seat, while the shop is open.
 * Releases of seats and of the lane come back here, and either bring a replacement at once or
 * restart a timer. Load must have filled the entries before OnStart sorts out which of them are
 * shared.
 */
#include "floor/guests/guest_spawner.h"

#include <string>

#include "core/calendar/game_event_mgr.h"
#include "core/records/bean_chapter.h"
#include "core/utils/random_utils.h"
#include "engine/runtime/frame_time.h"
#include "engine/templates/templates.h"
#include "floor/guests/car_ctr.h"
#include "floor/guests/guest_ctr.h"
#include "floor/seats/seat_car_ctr.h"
#include "floor/seats/seat_ctr.h"
#include "floor/seats/seat_mgr.h"

namespace ladle::floor {
namespace {

using core::DeskType;

// In seconds.
constexpr float kGuestInterval = 0.6f;
constexpr float kCarInterval = 3;
constexpr float kEventCarInterval = 10;
constexpr float kBalloonInterval = 10;
constexpr float kOdinInterval = 10;

// Once the interval is over it tries every frame, until a guest has come.
template <class Spawn>
void RunTimer(float& seconds, float interval, Spawn spawn) {
  seconds += engine::Time().Delta();
  // The spawn is not tried before the interval is over. A failed try leaves the time standing, so
  // a seat that frees up later is filled on the next frame; a success starts again from zero and
  // drops the surplus.
  if (seconds >= interval && spawn()) seconds = 0;
}

}  // namespace

void GuestSpawner::Load(const Attributes& attributes) {
  spawnsPos_ = attributes.Points("spawnsPos");
  leavesPos_ = attributes.Points("leavesPos");
  guestSkins_ = SkinDeck(attributes.Words("guestSkins"));
  // Entries and exits are looked up with the same index, so the two lists must be equally long.
  if (spawnsPos_.empty() || leavesPos_.size() != spawnsPos_.size() || guestSkins_.IsEmpty()) {
    attributes.Fail("a map needs guestSkins, and as many leavesPos as spawnsPos");
  }
  spawnCarPos_ = attributes.Vector("spawnCarPos");
  leaveCarPos_ = attributes.Vector("leaveCarPos");
  carSkins_ = SkinDeck(attributes.Words("carSkins"));
  preCar_ = attributes.Choice<std::string_view>("car", {{"event", "EventCarCtr"}}, "CarCtr");
  preBalloon_ = attributes.Choice<std::string_view>(
      "balloon", {{"balloon", "BalloonCtr"}, {"jeep", "JeepCtr"}}, "BalloonCtr");
}

void GuestSpawner::OnStart() {
  carInterval_ = core::GameEventMgr::InEvent.Get() ? kEventCarInterval : kCarInterval;
  for (int i = 0; i < std::ssize(spawnsPos_); ++i) sharedIndices_.push_back(i);
  for (SeatCtr* seat : SeatMgr::Instance()->seatCtrs()) {
    if (seat->deskType() == DeskType::Balloon) balloonTimers_.push_back({seat});
    // Takes entries that belong to particular seats out of the shared list. With entries 0, 1 and
    // 2 and a balloon seat at 2, walk-in guests share 0 and 1. The last entry is never removed, so
    // there is one left to draw at random.
    if (seat->deskType() != DeskType::Walk && sharedIndices_.size() > 1)
      std::erase(sharedIndices_, seat->spawnIndex());
  }
}

void GuestSpawner::LateUpdate() {
  // A closed shop also stops the clocks; they go on from where they stood when it opens.
  if (!DataMgr::beanChapter().GetShopOpen()) return;
  RunTimer(guestTimer_, kGuestInterval, [this] { return SpawnGuest(); });
  RunTimer(carTimer_, carInterval_, [this] { return SpawnCar(); });
  for (BalloonTimer& timer : balloonTimers_) {
    RunTimer(timer.seconds, kBalloonInterval, [&] { return SpawnBalloon(*timer.seat); });
  }
  RunTimer(odinTimer_, kOdinInterval, [this] { return SpawnOdin(); });
}

void GuestSpawner::OnSeatReleased(const SeatCtr& seat) {
  // This does not touch guestTimer_, so the regular walk-in guest still comes at its own time.
  if (seat.deskType() == DeskType::Walk) SpawnGuest();
  if (seat.deskType() == DeskType::Odin) odinTimer_ = 0;
  for (BalloonTimer& timer : balloonTimers_) {
    if (timer.seat == &seat) timer.seconds = 0;
  }
}

void GuestSpawner::OnLaneReleased() {
  if (core::GameEventMgr::InEvent.Get()) {
    carTimer_ = 0;
  } else {
    // If the lane cannot admit a car yet, nothing is lost: carTimer_ goes on and tries again.
    SpawnCar();
  }
}

bool GuestSpawner::SpawnGuest() {
  SeatCtr* seat = SeatMgr::Instance()->GetCanUseSeat(DeskType::Walk);
  if (seat) guestSkins_.Dress(Seat("GuestCtr", *seat, EntryFor(*seat)).skeletonAnim());
  return seat != nullptr;
}

bool GuestSpawner::SpawnOdin() {
  SeatCtr* seat = SeatMgr::Instance()->GetCanUseSeat(DeskType::Odin);
  if (seat) Seat("OdinCtr", *seat, EntryFor(*seat));
  return seat != nullptr;
}

bool GuestSpawner::SpawnBalloon(SeatCtr& seat) {
  // Each balloon timer belongs to one seat, so this asks that seat alone instead of searching for
  // a free one.
  if (!seat.CanGet(DeskType::Balloon)) return false;
  Seat(preBalloon_, seat, EntryFor(seat));
  return true;
}

bool GuestSpawner::SpawnCar() {
  SeatCarCtr* lane = SeatMgr::Instance()->seatCarCtr();
  // A map may have no lane, and then no car ever comes.
  if (!lane || !lane->CanAdmitCar(spawnCarPos_)) return false;
  Node& node = engine::Instantiate(preCar_, GetNode());
  node.SetName("Car_" + std::to_string(carIndex_++));
  CarCtr& car = *node.Get<CarCtr>();
  carSkins_.Dress(car.skeletonAnim());
  // The car stands at the entry before the lane takes it over, so that it sets off from there.
  car.SetPosition(spawnCarPos_);
  lane->SetOrderCar(car);
  return true;
}

GuestCtr* GuestSpawner::SpawnPartyGuest(Vec2 point, int seatGroupId, CharacterType type) {
  SeatCtr* seat = SeatMgr::Instance()->GetSeat(seatGroupId);
  if (!seat) return nullptr;
  // The cast holds only as long as the GuestCtr template carries a GuestCtr.
  auto& guest = static_cast<GuestCtr&>(Seat("GuestCtr", *seat, point));
  guestSkins_.Dress(guest.skeletonAnim());
  guest.SetCharacterType(type);
  // The guest returns to the point where it appeared, not to one of the map's exits.
  guest.SetLeavePos(point);
  return &guest;
}

SeatedGuest& GuestSpawner::Seat(std::string_view templateName, SeatCtr& seat, Vec2 entry) {
  SeatedGuest& guest = *engine::Instantiate(templateName, GetNode()).Get<SeatedGuest>();
  guest.SetPosition(entry);
  // The position comes first, so that the seat receives a guest that already stands at its entry.
  seat.SetGuest(guest);
  return guest;
}

Vec2 GuestSpawner::EntryFor(const SeatCtr& seat) const { return PickPoint(spawnsPos_, seat.spawnIndex()); }

Vec2 GuestSpawner::PickPoint(const std::vector<Vec2>& points, int spawnIndex) const {
  // Drawn afresh on each call, so a guest without a fixed entry may leave by another side than it
  // came. A fixed index outside the list throws.
  return points.at(spawnIndex == SeatBase::kAnySpawn ? core::Utils::GetRandomElement(sharedIndices_)
                                                     : spawnIndex);
}

}  // namespace ladle::floor
