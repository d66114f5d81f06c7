/*
 * Runs an actor from its attributes through its moves to the clip on its rig. While a path is
 * under way, each update steps the agent, turns the figure by its velocity and reports the move to
 * the grid's areas. Changes of pose, face and speed meet in PlayClip, which chooses the clip and
 * its rate. Beside this runs at most one routine from Behave, begun at the start and again at each
 * later enabling, until StopLogic.
 */
#include "floor/actors/player_base.h"

#include <cmath>
#include <utility>

#include "core/utils/random_utils.h"
#include "engine/draw/rig.h"
#include "engine/runtime/frame_time.h"
#include "floor/actors/walk_grid.h"

namespace ladle::floor {
namespace {

constexpr float kSpeedOfWalkCycles = 2;
// Slower movement along an axis does not turn a figure.
constexpr float kSlowestTurningSpeed = 0.1f;
constexpr float kSlowestHeadOnSpeed = 1;

CharacterType ReadCharacterType(const Attributes& attributes) {
  using enum CharacterType;
  return attributes.Choice("characterType",
                           {{"Worker", Worker},
                            {"Player", Player},
                            {"Helper", Helper},
                            {"Car", Car},
                            {"Balloon", Balloon},
                            {"SpecialWorker", SpecialWorker},
                            {"Pet", Pet},
                            {"Odin", Odin}},
                           Guest);
}

}  // namespace

void PlayerBase::Load(const Attributes& attributes) {
  characterType_ = ReadCharacterType(attributes);
  agent_ = AStarAgent(attributes.Choice(
      "travel", {{"scamper", Travel::Scamper}, {"straight", Travel::Straight}}, Travel::Walk));
  wheeled_ = attributes.Bool("wheeled");
  skinName_ = attributes.Words("skinName");
  frontAnim_ = attributes.Words("frontAnim");
  if (frontAnim_.empty()) attributes.Fail("an actor needs frontAnim");
  backAnim_ = attributes.Has("backAnim") ? attributes.Words("backAnim") : frontAnim_;
}

void PlayerBase::Bind() {
  // Turn and PlayClip go through this pointer, so neither may be called before Bind.
  rig_ = &Find<engine::Rig>("figure");
  if (!skinName_.empty()) rig_->SetSkin(core::Utils::GetRandomElement(skinName_));
  PlayClip();
}

void PlayerBase::OnCreate() {
  grid_ = WalkGrid::Instance();
  Keep(ChangeNotify::Subscribe([this](ChangeNotifys kind) { OnDataModifyNotify(kind); }));
}

void PlayerBase::OnEnable() {
  // Before OnStart has run, only the speed is set here, and OnStart then begins the routine.
  // Without the check below it could begin twice.
  RefreshSpeed();
  if (hasStarted_) RestartBehaviour();
}

void PlayerBase::OnStart() {
  hasStarted_ = true;
  RestartBehaviour();
}

void PlayerBase::RestartBehaviour() {
  // The old routine ends even where no new one may begin, so two never steer the same actor.
  behaviour_.Stop();
  if (hasStarted_ && !isStopped_ && IsActiveAndEnabled()) behaviour_ = StartRoutine(Behave());
}

void PlayerBase::OnDataModifyNotify(ChangeNotifys kind) {
  switch (kind) {
    using enum ChangeNotifys;
    case StopLogic:
      // Nothing clears this flag, so a later enabling does not bring the routine back.
      isStopped_ = true;
      behaviour_.Stop();
      break;
    case PlayerSpeedUp:
    case ChefSpeedUp:
    case GuestSpeedUp:
    case EquipChange:
    case HireHelper:
    case HelperTimeUp:
    case UpgradeWorker:
    case SpeedUp:
    case SpeedUpTimeUp:
      RefreshSpeed();
      break;
    default:
      break;
  }
}

void PlayerBase::RefreshSpeed() {
  agent_.SetSpeed(CurrentSpeed());
  // The rate of a walking clip depends on the agent's speed, so it has to be set anew.
  PlayClip();
}

void PlayerBase::Update() {
  if (agent_.ReachedEndOfPath()) return;
  // The areas are told both ends of a move, so the old place is noted before the step changes it.
  const Vec2 before = Position();
  agent_.Step(GetNode(), engine::Time().Delta());
  // If the step has ended the path, the figure keeps the facing it has. The areas hear of that
  // last move all the same.
  if (!agent_.ReachedEndOfPath()) UpdateDirection();
  grid_->Areas().Moved(*this, GetNode().Tag(), before, Position());
}

void PlayerBase::SetPosition(Vec2 position) {
  // A path still under way would carry the actor off again at the next update.
  agent_.Stop();
  GetNode().SetAnchoredPosition(position);
}

void PlayerBase::GoTo(Vec2 point, std::function<void()> onReached) {
  SetSkeletonAnim(PlayerAnimEnum::Walk);
  agent_.StartPath(Position(), point, [this, onReached = std::move(onReached)] {
    // Idle comes before the caller's callback, so that a pose chosen there, such as Sit, is not
    // overwritten.
    SetSkeletonAnim(PlayerAnimEnum::Idle);
    if (onReached) onReached();
  });
}

Routine PlayerBase::WalkTo(Vec2 point, PlayerAnimEnum gait) {
  // One who already stands there keeps the present clip. The points must match exactly, and no
  // path may be under way.
  if (IsAt(point)) co_return;
  SetSkeletonAnim(gait);
  // No callback is given, so the gait goes on playing after arrival until the caller sets another
  // pose.
  agent_.StartPath(Position(), point);
  while (!agent_.ReachedEndOfPath()) co_await NextFrame();
}

void PlayerBase::UpdateDirection() {
  const Vec2 velocity = agent_.Velocity();
  Facing facing;
  if (std::abs(velocity.x) > kSlowestTurningSpeed) facing.side = velocity.x < 0 ? Side::Left : Side::Right;
  // On wheels the back set is the side view, so it serves for mostly level movement. A velocity of
  // (3, 0.5) shows a car from the side and (0, 3) head-on, while a walker shows the back at both.
  const bool usesBackSet =
      wheeled_ ? std::abs(velocity.y) <= kSlowestHeadOnSpeed : velocity.y > kSlowestTurningSpeed;
  facing.face = usesBackSet ? Face::Away : Face::Viewer;
  Turn(facing);
}

void PlayerBase::Turn(Facing facing) {
  if (facing.side != Side::Keep) {
    facing_.side = facing.side;
    rig_->SetFlipped(facing.side == Side::Right);
  }
  // Only a change of face needs another clip, since a change of side merely mirrors the figure.
  if (facing.face != Face::Keep && facing.face != facing_.face) {
    facing_.face = facing.face;
    PlayClip();
  }
}

void PlayerBase::SetSkeletonAnim(PlayerAnimEnum anim) {
  anim_ = anim;
  PlayClip();
}

void PlayerBase::PlayClip() {
  const std::vector<std::string>& clips = facing_.face == Face::Viewer ? frontAnim_ : backAnim_;
  const auto index = static_cast<std::size_t>(anim_);
  // A pose past the end of the list takes the first clip: with two clips, WorkWalk (4) plays clip
  // 0.
  const std::string& clip = clips[index < clips.size() ? index : 0];
  // A clip already playing is left to run, so that a mere change of rate does not begin it afresh.
  if (rig_->CurrentClip() != clip) rig_->Play(clip, true);

  const bool isOnFoot = !wheeled_ && (anim_ == PlayerAnimEnum::Walk || anim_ == PlayerAnimEnum::WorkWalk);
  // The cycles are made for a speed of 2, so a walker at speed 3 plays them at 1.5 and the feet
  // keep pace with the floor.
  rig_->SetRate(isOnFoot ? agent_.GetSpeed() / kSpeedOfWalkCycles : 1);
}

}  // namespace ladle::floor
