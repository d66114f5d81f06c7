#include "floor/staff/player_ctr.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/guide/guide_flags.h"
#include "core/records/bean_chapter.h"
#include "core/records/bean_player.h"
#include "engine/math/screen.h"
#include "engine/runtime/frame_time.h"
#include "engine/templates/templates.h"
#include "floor/effects/floor_effects.h"
#include "floor/effects/progress_ring.h"
#include "floor/effects/taps.h"
#include "floor/guests/guest_base.h"
#include "floor/kitchen/cook_table_ctr.h"
#include "floor/kitchen/food_item_ctr.h"
#include "floor/kitchen/food_table_ctr.h"
#include "floor/kitchen/machine_ctr.h"
#include "floor/map/map_mgr.h"
#include "floor/rules/chance.h"
#include "floor/rules/speeds.h"
#include "floor/rules/staff_skills.h"
#include "floor/seats/seat_base.h"
#include "floor/staff/pet_ctr.h"
#include "floor/staff/shift.h"

namespace ladle::floor {
namespace {

constexpr std::string_view kOrderIcon = "emoji:📝";
constexpr float kSecondsBeforeStroll = 1;
constexpr float kSecondsBeforeSleep = 8;
// From the machine to the news of a special dish; that of a double one stands twice as high.
constexpr Vec2 kAboveTheStation{0, 0.5f};

}  // namespace

void PlayerCtr::Bind() {
  Carrier::Bind();
  shift_ = GetNode().Get<Shift>();
  progress_ = &Find<ProgressRing>("imgProgress");
  ringHeight_ = progress_->GetNode().AnchoredPosition().y;
  objSleepZzz_ = &Find("objSleepZzz");
  OnTap(*this, "btUnlockWaiter", [this] { ClickUnlockWaiter(); });
}

void PlayerCtr::OnCreate() {
  Carrier::OnCreate();
  if (const Handle<MapMgr> map = MapMgr::Instance()) map->ForgetStaffOnFloor();
  for (const ChangeNotifys kind : {ChangeNotifys::SpeedUp, ChangeNotifys::SpeedUpTimeUp}) {
    Keep(ChangeNotify::Subscribe(kind, [this] { RefreshSpeedUpMark(); }));
  }
}

void PlayerCtr::OnDestroy() {
  if (const Handle<MapMgr> map = MapMgr::Instance()) map->ForgetStaffOnFloor();
  Carrier::OnDestroy();
}

void PlayerCtr::OnEnable() {
  Carrier::OnEnable();
  RefreshSpeedUpMark();
}

Routine PlayerCtr::Behave() {
  originalPos_ = Position();
  SetSkeletonAnim(isLock_ ? PlayerAnimEnum::WaitLock : PlayerAnimEnum::Idle);
  while (isLock_) co_await NextFrame();

  while (true) {
    if (shift_ && !shift_->IsOnDuty()) co_await WaitForShift();
    std::optional<Routine> work = ClaimWork();
    if (!work) {
      Loiter();
      co_await NextFrame();
      continue;
    }
    co_await std::move(*work);
    state_ = WaiterState::WaitOrder;
    idleSeconds_ = 0;
    hasStrolled_ = false;
  }
}

// A floor that is being torn down offers no more work.
std::optional<Routine> PlayerCtr::ClaimWork() {
  const Handle<MapMgr> map = MapMgr::Instance();
  if (!map) return std::nullopt;
  OrderBook& orders = map->Orders();
  if (playerType_ != PlayerType::Chef) {
    // Fetching comes first, so no order is taken while a dish lies ready.
    const Handle<FoodTableMgr> counters = FoodTableMgr::Instance();
    if (const std::optional<CounterDish> ready = counters ? counters->GetFood() : std::nullopt)
      return FetchFood(*ready);
    if (GuestBase* guest = orders.GetGuestOrder()) return TakeOrder(*guest);
  }
  if (CookTableCtr* table = orders.GetCookTable(playerType_)) return Cook(*table);
  return std::nullopt;
}

namespace {

// A ring's reach from its middle.
constexpr float kRingReach = 0.4f;
// In pixels above the feet: the shoulder.
constexpr float kLowestRing = 60;

std::optional<Vec2> PillUnder(const Node& mark) {
  const Handle<MapMgr> map = MapMgr::Instance();
  return map ? map->PillCoveredBy(mark.Position(), {kRingReach, kRingReach}) : std::nullopt;
}

}  // namespace

Routine PlayerCtr::TakeOrder(GuestBase& guest) {
  state_ = WaiterState::GoOrder;
  while (!IsAt(guest.GetSeatTable().GetOrderServicePos()))
    co_await WalkTo(guest.GetSeatTable().GetOrderServicePos());

  state_ = WaiterState::Order;
  SetSkeletonAnim(PlayerAnimEnum::Idle);
  Turn(guest.GetSeatTable().ServiceFacing());
  ShowProgress(kOrderIcon);
  guest.StartOrder(*this);
  const Handle<GuestBase> ordering = guest;
  while (ordering && ordering->state() == GuestState::Order) co_await NextFrame();
  progress_->Hide();
}

Routine PlayerCtr::Cook(CookTableCtr& table) {
  state_ = WaiterState::GoCook;
  co_await WalkTo(table.cookingPos());

  state_ = WaiterState::Cooking;
  if (Chance(GetEquipInstantCookingPercent(GetCharacterType()))) {
    FloorEffects::ShowEffInstant(table.GetMachinePos());
  } else {
    co_await Cooking(table);
  }
  EndCooking(table);

  // A chef on a map without counters serves the dish as a waiter would.
  const Handle<FoodTableMgr> counters = FoodTableMgr::Instance();
  FoodTableCtr* counter =
      playerType_ == PlayerType::Chef && counters ? counters->GetEmptyTable(Position()) : nullptr;
  if (counter) {
    co_await GiveFoodOnTable(*counter);
  } else {
    co_await GiveFood();
  }
}

Routine PlayerCtr::Cooking(CookTableCtr& table) {
  const MachineCtr& machine = table.machine();
  SetSkeletonAnim(PlayerAnimEnum::Work);
  Turn(table.CookingFacing());
  ShowProgress(machine.FoodIcon());
  // The cook stands just below the level pill, and the ring keeps clear of it.
  if (const std::optional<Vec2> pill = machine.PillPos()) {
    PutOnSide(progress_->GetNode(), pill->x > Position().x ? Side::Left : Side::Right);
  }
  table.StartWork();

  // A self-making station is emptied at the pace of the last dish that was really cooked.
  if (!machine.isSelfMake()) cookingPace_ = GetEquipCookingFasterPercent(GetCharacterType());
  // An upgrade may shorten the time while the dish cooks.
  for (float seconds = 0, share = 0; share < 1; share = seconds / machine.GetCookingTime(false)) {
    SetProgress(share);
    co_await NextFrame();
    seconds += engine::Time().Delta() * cookingPace_;
  }
  progress_->Hide();
}

void PlayerCtr::EndCooking(CookTableCtr& table) {
  const CharacterType cook = GetCharacterType();
  const DishResult result = RollDish(cook);
  const Vec2 at = table.GetMachinePos() + kAboveTheStation;
  if (result.foodType == FoodType::Mythic) FloorEffects::ShowEffMythic(at);
  if (result.foodType == FoodType::Perfect) FloorEffects::ShowEffPerfect(at);
  if (result.isDouble) FloorEffects::ShowEffDouble(at + kAboveTheStation);
  DataMgr::UpdateTaskProgress(core::TaskType::CookDish, 1);

  const int machineId = table.machine().groupId();
  const Long3 price =
      DishPrice(DataMgr::beanChapter().GetFoodPrice(machineId), cook, result, MapMgr::ActivePetBonus());
  FoodItemCtr& dish = *engine::Instantiate("FoodItemCtr", GetNode()).Get<FoodItemCtr>();
  dish.SetData(machineId, price, *table.guestCtr(), result);
  Hold(dish);
  table.EndWork(cook);
}

Routine PlayerCtr::FetchFood(CounterDish ready) {
  state_ = WaiterState::GoGiveFood;
  co_await WalkTo(ready.counter->getPos());
  ready.counter->RemoveFoodOnTable(*ready.dish);
  Hold(*ready.dish);
  co_await GiveFood();
}

Routine PlayerCtr::GiveFoodOnTable(FoodTableCtr& counter) {
  state_ = WaiterState::GoGiveFood;
  if (const Handle<FoodTableMgr> counters = FoodTableMgr::Instance())
    counters->AddFood(*GetFoodItem(), counter);
  co_await WalkTo(counter.givePos(), PlayerAnimEnum::WorkWalk);
  counter.PutFood(LetGo());
}

Routine PlayerCtr::GiveFood() {
  state_ = WaiterState::GoGiveFood;
  if (PetCtr* pet = PetToHandOverTo()) {
    pet->SetGiveGuest(LetGo());
    co_return;
  }
  while (!IsAt(GetGivePos())) co_await WalkTo(GetGivePos(), PlayerAnimEnum::WorkWalk);
  LetGo().Serve(GetCharacterType());
}

PetCtr* PlayerCtr::PetToHandOverTo() const {
  const bool mayHandOver = GetCharacterType() == CharacterType::Player && GetFoodItem()->canGet();
  const Handle<MapMgr> map = MapMgr::Instance();
  return mayHandOver && map ? map->Pets().GetPet() : nullptr;
}

void PlayerCtr::Loiter() {
  if (!navAgent().ReachedEndOfPath()) return;
  idleSeconds_ += engine::Time().Delta();
  const PlayerAnimEnum anim =
      idleSeconds_ < kSecondsBeforeSleep ? PlayerAnimEnum::Idle : PlayerAnimEnum::Sleep;
  if (CurrentAnim() != anim) SetSkeletonAnim(anim);
  SetFace(Face::Viewer);

  // Nobody stands about at a guest's elbow or in front of a machine, nor where someone else stands.
  const Handle<MapMgr> map = MapMgr::Instance();
  if (!map) return;
  if (idleSeconds_ >= kSecondsBeforeStroll && !std::exchange(hasStrolled_, true)) {
    GoTo(playerType_ == PlayerType::Chef ? originalPos_ : map->GetRandomPos());
  } else if (const std::optional<Vec2> aside = map->MakeRoom(*this)) {
    GoTo(*aside);
  }
}

// It is only ever reached between two jobs, so nobody leaves with work in hand. Whoever waits there steps
// aside for a colleague who comes to work beside them.
Routine PlayerCtr::WaitForShift() {
  GoTo(originalPos_);
  while (!shift_->IsOnDuty()) {
    if (navAgent().ReachedEndOfPath()) {
      SetFace(Face::Viewer);
      shift_->Rest();
      const Handle<MapMgr> map = MapMgr::Instance();
      if (const std::optional<Vec2> aside = map ? map->MakeRoom(*this) : std::nullopt) GoTo(*aside);
    }
    co_await NextFrame();
  }
  idleSeconds_ = 0;
}

float PlayerCtr::CurrentSpeed() const {
  const CharacterType type = GetCharacterType();
  const float base = playerType_ == PlayerType::Chef        ? GetChefBaseSpeed()
                     : type == CharacterType::SpecialWorker ? GetSpecialWorkerSpeed()
                                                            : GetWaiterBaseSpeed();
  return base * GetEquipSpeedPercent(type) * GetAdsSpeedUpPercent();
}

void PlayerCtr::SetNew() {
  isLock_ = true;
  Find("objLock").SetActive(true);
  const bool isFirstEver = core::guide::GuideFirstWaiter.Get() == 0;
  Find("guideFirstNewWaiter").SetActive(isFirstEver);
  if (isFirstEver) core::guide::GuideFirstWaiter.Set(1);
}

void PlayerCtr::ClickUnlockWaiter() {
  if (!std::exchange(isLock_, false)) return;
  Find("objLock").SetActive(false);
  CelebrateActivation(Position(), shell::SoundName::UnlockWaiter);
}

// The ring goes behind the worker's back, where it hides neither guest nor dish. Where a level pill is there,
// it goes to the other side, or else below the pill, beside the worker's shoulder.
void PlayerCtr::ShowProgress(std::string_view icon) {
  Node& ring = progress_->GetNode();
  const Side back = GetFacing().side == Side::Left ? Side::Right : Side::Left;
  ring.SetAnchoredPosition({ring.AnchoredPosition().x, ringHeight_});
  PutOnSide(ring, back);
  if (PillUnder(ring)) {
    PutOnSide(ring, back == Side::Left ? Side::Right : Side::Left);
    if (const std::optional<Vec2> pill = PillUnder(ring)) {
      PutOnSide(ring, back);
      const float below = pill->y - MapMgr::kPillHalfSize.y - kRingReach - Position().y;
      ring.SetAnchoredPosition(
          {ring.AnchoredPosition().x, std::max(below * engine::kPixelsPerUnit, kLowestRing)});
    }
  }
  progress_->Show(icon);
}

void PlayerCtr::SetProgress(float fill) { progress_->SetProgress(fill); }

void PlayerCtr::SetSkeletonAnim(PlayerAnimEnum anim) {
  Carrier::SetSkeletonAnim(anim);
  objSleepZzz_->SetActive(anim == PlayerAnimEnum::Sleep);
  if (anim != PlayerAnimEnum::Sleep) return;
  // Nor does a sleeper's snore hide a level pill.
  PutOnSide(*objSleepZzz_, Side::Right);
  if (PillUnder(*objSleepZzz_)) PutOnSide(*objSleepZzz_, Side::Left);
}

void PlayerCtr::RefreshSpeedUpMark() {
  Find("objSpeedUp").SetActive(DataMgr::beanPlayer().ActivateSpeedUp());
}

}  // namespace ladle::floor
