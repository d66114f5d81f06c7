// People and cars that pass the restaurant at random times and have nothing to do with it.
#pragma once

#include <string_view>
#include <vector>

#include "floor/actors/player_base.h"
#include "floor/actors/skin_deck.h"

namespace ladle::floor {

struct PasserbyData {
  Vec2 spawnPos;
  Vec2 leavePos;
};

// One of them, on foot or on wheels as its template has it. Attribute: speed.
class PasserbyCtr : public PlayerBase {
 public:
  // It is destroyed at the end of its way.
  void SetData(PasserbyData route);

 protected:
  float CurrentSpeed() const override { return speed_; }
  void Load(const Attributes& attributes) override;

 private:
  float speed_ = 1;
};

class PasserbyMgr : public engine::Component {
 protected:
  void Load(const Attributes& attributes) override;
  void OnStart() override;

 private:
  // One kind of traffic.
  struct Stream {
    bool isOn = true;
    PasserbyData left;
    PasserbyData right;
    float shortestGap = 0;
    float longestGap = 0;
    SkinDeck skins;
  };

  Routine Run(const Stream& stream, void (PasserbyMgr::*spawn)());
  void SpawnCar();
  void SpawnPasserby();
  void Spawn(std::string_view templateName, SkinDeck& skins, PasserbyData route);

  Stream cars_;
  Stream people_;
  int carDir_ = 0;  // 1 always the left route, 2 always the right, else either
  std::vector<Vec2> randomPos_;
};

}  // namespace ladle::floor
