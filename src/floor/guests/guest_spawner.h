// Brings guests while the shop is open: each kind on its own timer, which waits for a free seat.
// It reads the map's entries, exits, skins and kinds of vehicle.
#pragma once

#include <string_view>
#include <vector>

#include "floor/actors/skin_deck.h"
#include "floor/names.h"

namespace ladle::floor {

class GuestCtr;
class SeatCtr;
class SeatedGuest;

class GuestSpawner : public engine::Component {
 public:
  // Null if the map has no seat of that group.
  GuestCtr* SpawnPartyGuest(Vec2 point, int seatGroupId, CharacterType type);

  // Walk-in guests and cars are replaced at once, and the rest after their full time.
  void OnSeatReleased(const SeatCtr& seat);
  void OnLaneReleased();

  Vec2 GetLeavePos(int spawnIndex) const { return PickPoint(leavesPos_, spawnIndex); }
  Vec2 leaveCarPos() const { return leaveCarPos_; }
  SkinDeck& GuestSkins() { return guestSkins_; }
  SkinDeck& CarSkins() { return carSkins_; }

 protected:
  void Load(const Attributes& attributes) override;
  void OnStart() override;
  void LateUpdate() override;

 private:
  bool SpawnGuest();
  bool SpawnCar();
  bool SpawnOdin();
  bool SpawnBalloon(SeatCtr& seat);
  SeatedGuest& Seat(std::string_view templateName, SeatCtr& seat, Vec2 entry);
  Vec2 PickPoint(const std::vector<Vec2>& points, int spawnIndex) const;
  Vec2 EntryFor(const SeatCtr& seat) const;

  std::vector<Vec2> spawnsPos_;
  std::vector<Vec2> leavesPos_;
  std::vector<int> sharedIndices_;  // those that no flying or driving guest has to itself
  Vec2 spawnCarPos_;
  Vec2 leaveCarPos_;
  SkinDeck guestSkins_;
  SkinDeck carSkins_;
  std::string_view preCar_;
  std::string_view preBalloon_;

  // The seconds since the last guest of each kind.
  float guestTimer_ = 0;
  float carTimer_ = 0;
  float odinTimer_ = 0;
  struct BalloonTimer {
    SeatCtr* seat;
    float seconds = 0;
  };
  std::vector<BalloonTimer> balloonTimers_;
  float carInterval_ = 0;
  int carIndex_ = 0;
};

}  // namespace ladle::floor
