// All the seats of a map. They are searched in the order in which the map lists them.
#pragma once

#include <vector>

#include "core/codes/desk_type.h"
#include "engine/scene/singleton.h"
#include "floor/names.h"

namespace ladle::floor {

class SeatBase;
class SeatCarCtr;
class SeatCtr;
class TipCtr;

// A tip pile, and where a pet stands to collect it.
struct TipPet {
  TipCtr* tipCtr = nullptr;
  Vec2 getPos;
};

class SeatMgr : public engine::Component, public engine::Singleton<SeatMgr> {
 public:
  const std::vector<SeatCtr*>& seatCtrs() const { return seatCtrs_; }

  // Each of these is null where there is none.
  SeatCtr* GetCanUseSeat(core::DeskType type) const;
  SeatCtr* GetSeat(int groupId) const;
  SeatCarCtr* seatCarCtr() const { return seatCarCtr_; }

  // How many dishes can be on order at once.
  int GetUnlockSeatNum() const;
  // The piles that hold a tip.
  std::vector<TipPet> GetTipPetList() const;

 protected:
  void Bind() override;

 private:
  void AddTipPet(const SeatBase& seat);

  std::vector<SeatCtr*> seatCtrs_;
  SeatCarCtr* seatCarCtr_ = nullptr;
  std::vector<TipPet> allPetTips_;
};

}  // namespace ladle::floor
