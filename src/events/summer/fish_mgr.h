// The fish that swim past in the fishing scene: a few cross the sea at a time, and each that leaves at one
// side is replaced by a new one coming in from a side.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ladle::events {

class FishMgr;

// Attributes: speedMin, speedMax (design pixels a second), skinNames (of the fish rig).
class FishCtr : public engine::Component {
 public:
  void SetDir(int dir);
  void SetFishSkin(const std::string& skin);
  void SetManager(FishMgr* manager) { manager_ = manager; }

 protected:
  void Load(const engine::Attributes& attributes) override;
  void OnStart() override;
  void Update() override;

 private:
  float speedMin_ = 40;
  float speedMax_ = 90;
  float speed_ = 0;
  int dir_ = 0;
  bool isInit_ = false;
  std::vector<std::string> skinNames_;
  FishMgr* manager_ = nullptr;
};

// On the swim area. Attributes: spawnCountMin, spawnCountMax. Children: "preFish", the template, and
// "goFish", an extra that shows now and then.
class FishMgr : public engine::Component {
 public:
  // One fish from a side, swimming across.
  void SpawnFish();
  // Half the width of the swim area: a fish beyond it has left.
  float Edge() const;

 protected:
  void Load(const engine::Attributes& attributes) override;
  void OnStart() override;

 private:
  FishCtr& Spawn(float x, float y, int dir);

  int spawnCountMin_ = 5;
  int spawnCountMax_ = 10;
};

}  // namespace ladle::events
