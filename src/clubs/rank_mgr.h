// Sets up the ranking client when the game starts, and joins ranking rooms for whoever asks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "clubs/routine_queue.h"
#include "engine/scene/component.h"
#include "engine/scene/singleton.h"
#include "ranking_client/zemanin_sdk.h"

namespace ladle::clubs {

class RankMgr : public engine::Component, public engine::Singleton<RankMgr> {
 public:
  // Joins the room of an activity that ends at `eventEndTime`, in seconds since 1970.
  void JoinActivity(const std::string& activityId, std::int64_t eventEndTime);
  static std::string GetCompressPlayerExtendInfo();
  // The room of the last activity joined; empty until one is.
  const std::string& RoomId() const { return roomId_; }
  bool IsBusy() const { return !tasks_.IsEmpty(); }

 protected:
  void OnCreate() override { SetInstance(this); }
  void OnStart() override;
  void Update() override { tasks_.RunAll(); }

 private:
  void InitRank();

  std::string bundleId_;
  std::string roomId_;
  std::unique_ptr<ranking_client::ZemaninSDK> sdk_;
  RoutineQueue tasks_;
};

}  // namespace ladle::clubs
