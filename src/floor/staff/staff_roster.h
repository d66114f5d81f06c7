// Puts the staff on the floor: the avatar, the hired waiters and chefs, and the invited helper.
// It reads the map's start points and skins.
#pragma once

#include <string>
#include <vector>

#include "floor/actors/actor_codes.h"
#include "floor/actors/skin_deck.h"
#include "floor/names.h"

namespace ladle::floor {

class PlayerCtr;

class StaffRoster : public engine::Component {
 public:
  PlayerCtr& myPlayer() const { return *myPlayer_; }
  PlayerCtr& playerHelper() const { return *playerHelper_; }
  // The hired waiters and chefs.
  const std::vector<PlayerCtr*>& employeeList() const { return employeeList_; }

 protected:
  void Load(const Attributes& attributes) override;
  void Bind() override;
  void OnCreate() override;

 private:
  struct Role {
    PlayerType type;
    std::string name;
    std::vector<Vec2> initPos;  // one for each hire
    SkinDeck skins;
  };

  // The last `count` of `total`.
  void CreateWorkers(Role& role, int count, int total, bool isNew);
  void OnHired(ChangeNotifys kind, int count);
  void ActivateHelper();

  Role waiters_;
  Role chefs_;
  Vec2 playerPos_;
  Vec2 helperPos_;
  PlayerCtr* myPlayer_ = nullptr;
  PlayerCtr* playerHelper_ = nullptr;
  std::vector<PlayerCtr*> employeeList_;
};

}  // namespace ladle::floor
