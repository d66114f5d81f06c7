/*
 * Moves a pet between following its owner, delivering a dish and collecting tips. SetState starts
 * an errand by restarting Behave, which carries it out and then settles into a loop of idling and
 * following. Update starts the tip rounds by its timer, and SetGiveGuest starts a delivery. All
 * walking goes through Seek, which keeps up with moving targets and teleports across links.
 */
#include "floor/staff/pet_ctr.h"

#include <vector>

#include "engine/runtime/frame_time.h"
#include "floor/actors/walk_grid.h"
#include "floor/effects/floor_effects.h"
#include "floor/kitchen/food_item_ctr.h"
#include "floor/map/map_mgr.h"
#include "floor/rules/speeds.h"
#include "floor/rules/staff_skills.h"
#include "floor/seats/seat_mgr.h"
#include "floor/seats/tip_ctr.h"

namespace ladle::floor {
namespace {

constexpr float kFollowDistance = 0.66f;
constexpr float kHandOverDistance = 3;
// A target that has moved this far gets a new path.
constexpr float kRepathDistance = 0.5f;
constexpr float kTeleportSeconds = 0.1f;
constexpr float kTeleportPuffScale = 0.6f;
// Also serves as the mark of an unfinished teleport, which SetState recognises by an exact
// comparison.
constexpr Vec2 kOutOfSight{1000, 1000};

}  // namespace

void PetCtr::Load(const Attributes& attributes) {
  Carrier::Load(attributes);
  petPos_ = attributes.Vector("petPos");
}

void PetCtr::SetData(core::EquipItem pet, const PlayerBase& owner) {
  // Serves a dish in hand at once, while skills_ still holds the factor of the pet that carried
  // it.
  if (GetFoodItem()) GiveFood();
  // Set before ResetPetPos, which places the pet by its owner. The pointer is kept, so the owner
  // must outlive its use here.
  owner_ = &owner;
  if (pet) {
    beanPet_ = pet;
    InitSkill();
    ResetPetPos();
  }
  SetActive(pet != nullptr);
}

void PetCtr::InitSkill() {
  // The staff count goes into the bonus here, so a change in staff shows only after the next
  // InitSkill.
  skills_ = PetSkills::Of(*beanPet_, MapMgr::EmployeeCount());
  getTipTimer_ = 0;
}

// Its level is read each time, as nothing announces that a pet has been fed.
PetBonus PetCtr::Bonus() const {
  PetBonus bonus = skills_.bonus;
  bonus.petProfit += core::BeanEquip::GetPetProfit(beanPet_.get(), 0);
  return bonus;
}

void PetCtr::ResetPetPos() {
  SetPosition(FollowPoint());
  SetState(GetFoodItem() ? PetState::GoGiveFood : PetState::Idle);
}

void PetCtr::SetState(PetState state) {
  // Stored before the restart, because Behave picks its errand from it.
  petState_ = state;
  // Caught in the middle of a teleport, it comes out beside its owner.
  if (Position() == kOutOfSight) SetPosition(FollowPoint());
  RestartBehaviour();
}

Routine PetCtr::Behave() {
  // These are functions and not points, so that Seek can ask again while the guest or the owner
  // moves.
  const std::function<Vec2()> givePos = [this] { return GetGivePos(); };
  const std::function<Vec2()> followPoint = [this] { return FollowPoint(); };

  if (petState_ == PetState::GoGiveFood) {
    co_await Seek(givePos);
    GiveFood();
  } else if (petState_ == PetState::GoTakeTip) {
    co_await TakeTips();
    // Written directly, since SetState would restart the routine that is running.
    petState_ = PetState::GoBack;
    co_await Seek(followPoint);
  }

  while (true) {
    petState_ = PetState::Idle;
    Agent().Stop();
    SetSkeletonAnim(PlayerAnimEnum::Idle);
    while (Distance(Position(), FollowPoint()) <= kFollowDistance) co_await NextFrame();
    petState_ = PetState::Follow;
    co_await Seek(followPoint);
  }
}

Routine PetCtr::TakeTips() {
  // The list is fixed for the round. A pile that fills up later waits for the next one, and one
  // emptied meanwhile is still visited, to no effect.
  const std::vector<TipPet> piles = SeatMgr::Instance()->GetTipPetList();
  for (const TipPet& pile : piles) {
    const std::function<Vec2()> getPos = [&pile] { return pile.getPos; };
    co_await Seek(getPos);
    pile.tipCtr->Click_GetTip();
  }
}

Routine PetCtr::Seek(std::function<Vec2()> target) {
  SetSkeletonAnim(PlayerAnimEnum::Walk);
  Vec2 goal = target();
  Agent().StartPath(Position(), goal);
  while (true) {
    co_await NextFrame();
    const bool hasJumped = Agent().AtLink();
    if (hasJumped) co_await TeleportPet();
    // A jump always calls for a new path. Otherwise the drift is measured from the goal of the
    // current path, so small steps add up: at 0.4 the path stays, at 0.6 it is replaced.
    if (hasJumped || Distance(goal, target()) > kRepathDistance) {
      goal = target();
      Agent().StartPath(Position(), goal);
    } else if (Agent().ReachedEndOfPath()) {
      co_return;
    }
  }
}

Routine PetCtr::TeleportPet() {
  // The exit is fetched first, as the pet is then moved away from the link.
  const Vec2 exit = Agent().CrossLink();
  FloorEffects::ShowEffSpawnYan(Position(), kTeleportPuffScale);
  SetPosition(kOutOfSight);
  co_await Seconds(kTeleportSeconds);
  SetPosition(exit);
  FloorEffects::ShowEffSpawnYan(exit, kTeleportPuffScale);
}

void PetCtr::Update() {
  Carrier::Update();
  // The timer stands still during a round, so the interval runs from the end of one to the start
  // of the next.
  if (!skills_.intervalGetTipTime || petState_ == PetState::GoTakeTip) return;
  getTipTimer_ += engine::Time().Delta();
  // A round that falls due during a delivery waits for its end.
  if (getTipTimer_ < *skills_.intervalGetTipTime || GetFoodItem()) return;
  // Reset even if no pile holds a tip, so the next look comes a full interval later.
  getTipTimer_ = 0;
  if (!SeatMgr::Instance()->GetTipPetList().empty()) SetState(PetState::GoTakeTip);
}

bool PetCtr::IsBusy() const {
  // A pet that can't deliver reports itself busy at all times.
  if (!skills_.isActivateGiveFood) return true;
  // A following pet can take a dish while it is near its owner: at a distance of 2 it is free, at
  // 4 it is busy.
  if (petState_ == PetState::Follow) return Distance(Position(), FollowPoint()) > kHandOverDistance;
  return petState_ != PetState::Idle;
}

void PetCtr::SetGiveGuest(FoodItemCtr& dish) {
  // The dish must be in hand first, because the delivery gets its destination from it.
  Hold(dish);
  SetState(PetState::GoGiveFood);
}

// Needs a dish in hand, which LetGo gives up before it is served.
void PetCtr::GiveFood() { LetGo().Serve(CharacterType::Pet, skills_.plusGiveFoodProfit); }

Vec2 PetCtr::FollowPoint() const { return WalkGrid::Instance()->Beside(owner_->Position(), petPos_); }

float PetCtr::CurrentSpeed() const {
  // Uses the player's walking skill whoever the owner is.
  return GetWaiterBaseSpeed() * GetEquipSpeedPercent(CharacterType::Player) * GetAdsSpeedUpPercent();
}

}  // namespace ladle::floor
