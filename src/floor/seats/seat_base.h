// Where a guest is served: a place at a table, or the drive-through lane.
#pragma once

#include <string>

#include "core/codes/desk_type.h"
#include "floor/actors/facing.h"
#include "floor/names.h"

namespace ladle::floor {

class TipCtr;

class SeatBase : public engine::Component {
 public:
  static constexpr int kAnySpawn = -1;

  int groupId() const { return groupId_; }
  // Which of the map's entries and exits its guests use.
  int spawnIndex() const { return spawnIndex_; }

  // Where a waiter stands to take the order, and how; and where dishes are handed over.
  Vec2 GetOrderServicePos() const { return orderServicePos_; }
  Facing ServiceFacing() const { return serviceFacing_; }
  Vec2 GetServicePos() const { return servicePos_; }
  // Where payments appear.
  Vec2 itemPos() const { return itemPos_; }

  // Null if it has no pile; its tips are then lost.
  TipCtr* tipCtr() const { return tipCtr_; }
  void AddTip(const Long3& tip) const;

  // The guest who was served here has gone.
  virtual void Release() = 0;

 protected:
  // `guestPos` is where the guest is while ordering.
  void LoadService(const Attributes& attributes, Vec2 guestPos);
  void FindTipCtr(Node& scope);

 private:
  int groupId_ = 0;
  int spawnIndex_ = kAnySpawn;
  Vec2 servicePos_;
  Vec2 orderServicePos_;
  Vec2 itemPos_;
  Facing serviceFacing_;
  std::string tipName_;
  TipCtr* tipCtr_ = nullptr;
};

}  // namespace ladle::floor
