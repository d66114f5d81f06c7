// Anyone who moves about the floor: a figure that walks paths, faces where it goes, and lives by one routine.
// Actors stand directly in the map, so their own position is their place in the world.
//
// Attributes: characterType, travel, wheeled, skinName (one is picked), and frontAnim and backAnim, which
// list a clip for each PlayerAnimEnum; any left out is the first. The back set of one on wheels is its side
// view.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "floor/actors/a_star_agent.h"
#include "floor/actors/actor_codes.h"
#include "floor/actors/facing.h"
#include "floor/names.h"

namespace ladle::engine {
class Rig;
}

namespace ladle::floor {

class WalkGrid;

class PlayerBase : public engine::Component {
 public:
  CharacterType GetCharacterType() const { return characterType_; }
  void SetCharacterType(CharacterType type) { characterType_ = type; }

  Vec2 Position() const { return GetNode().AnchoredPosition(); }
  // Ends any walk.
  void SetPosition(Vec2 position);
  const AStarAgent& navAgent() const { return agent_; }
  bool IsAt(Vec2 point) const { return agent_.ReachedEndOfPath() && Position() == point; }

  // Sets off without waiting, and is idle on arrival.
  void GoTo(Vec2 point, std::function<void()> onReached = {});

  engine::Rig& skeletonAnim() const { return *rig_; }
  PlayerAnimEnum CurrentAnim() const { return anim_; }
  virtual void SetSkeletonAnim(PlayerAnimEnum anim);

  Facing GetFacing() const { return facing_; }
  virtual void Turn(Facing facing);
  void SetFace(Face face) { Turn({Side::Keep, face}); }

 protected:
  // It starts with the actor, and again whenever the actor comes back. `StopLogic` ends it for good.
  virtual Routine Behave() { co_return; }
  void RestartBehaviour();
  // In units a second. It is asked again whenever something that bears on speed changes.
  virtual float CurrentSpeed() const = 0;

  // Ends on arrival, also if someone has changed the goal meanwhile.
  Routine WalkTo(Vec2 point, PlayerAnimEnum gait = PlayerAnimEnum::Walk);
  AStarAgent& Agent() { return agent_; }

  void Load(const Attributes& attributes) override;
  void Bind() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void Update() override;

 private:
  void OnDataModifyNotify(ChangeNotifys kind);
  void RefreshSpeed();
  void UpdateDirection();
  void PlayClip();

  CharacterType characterType_ = CharacterType::Guest;
  AStarAgent agent_;
  Handle<WalkGrid> grid_;
  engine::Rig* rig_ = nullptr;
  std::vector<std::string> skinName_;
  std::vector<std::string> frontAnim_;
  std::vector<std::string> backAnim_;
  PlayerAnimEnum anim_ = PlayerAnimEnum::Idle;
  Facing facing_{Side::Left, Face::Viewer};
  bool wheeled_ = false;

  engine::Task behaviour_;
  bool hasStarted_ = false;
  bool isStopped_ = false;
};

}  // namespace ladle::floor
