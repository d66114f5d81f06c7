// Things that bring a whole party of guests for a row of seats, and the next when that one has left.
#pragma once

#include <vector>

#include "floor/actors/player_base.h"

namespace ladle::floor {

class GuestCtr;

class PartySpawner : public PlayerBase {
 protected:
  // Until the party's table is bought and unwrapped.
  Routine WaitForTable();
  int spawnCount() const { return spawnCount_; }
  // The guest for the next seat of the row. Null if the map lacks that seat.
  GuestCtr* SpawnGuest(Vec2 point, CharacterType type);
  // Until every guest has either vanished or is back and waiting; then they all go.
  Routine WaitGuestBack();

  float CurrentSpeed() const override;
  void Load(const Attributes& attributes) override;

 private:
  int groupId_ = 0;
  int spawnCount_ = 0;
  std::vector<Handle<GuestCtr>> party_;
};

// A bus.
class VehicleCtr : public PartySpawner {
 protected:
  Routine Behave() override;
  void Load(const Attributes& attributes) override;
  void Bind() override;

 private:
  Vec2 transStartPos_;
  Vec2 transStandPos_;
  Vec2 transLeavePos_;
  Vec2 spawnGuestPoint_;
};

// Something on the ground on which a party appears.
class PadSpawner : public PartySpawner {
 protected:
  // Brings one party, while the pad glows.
  virtual Routine BeginSpawnGuest() = 0;
  Vec2 SpawnPoint(int index) const { return spawnGuestPoints_[index % spawnGuestPoints_.size()]; }

  Routine Behave() override;
  void Load(const Attributes& attributes) override;

 private:
  std::vector<Vec2> spawnGuestPoints_;
};

// A portal. Its guests wait on it for each other, and vanish together.
class MatrixCtr : public PadSpawner {
 protected:
  Routine BeginSpawnGuest() override;
};

// A magic circle. Its guests appear together, and vanish one by one.
class FaZhenCtr : public PadSpawner {
 protected:
  Routine BeginSpawnGuest() override;
};

}  // namespace ladle::floor
