/*
 * Connects the game to the ranking service and enters activity rooms with the player's profile.
 * OnStart picks the bundle id and InitRank builds the client with it; with no base URL configured
 * there is no client, and joining does nothing. The room a join returns is kept and sent along
 * with the next join.
 */
#include "clubs/rank_mgr.h"

#include <utility>

#include "base/json.h"
#include "base/log.h"
#include "clubs/club_settings.h"
#include "clubs/guild_mgr.h"
#include "core/native/native_bridge.h"

namespace ladle::clubs {
namespace {

constexpr char kBundleId[] = "little-ladle";
constexpr char kTestBundleId[] = "little-ladle-test";

// The club's profile, with "es" after "cs" and no club level.
base::Json RankingProfile(const base::Json& club) {
  base::Json profile = base::Json::Object();
  for (const char* key : {"el", "cc", "cs", "es", "hat", "clothing", "handL", "handR", "pet1", "pet2", "ring",
                          "necklace", "sex"}) {
    // A key that the club profile lacks is left out.
    if (const base::Json* value = club.Find(key)) profile.Set(key, *value);
  }
  return profile;
}

}  // namespace

void RankMgr::OnStart() {
  // Must be set before InitRank, which hands it to the client.
  bundleId_ = core::NativeBridge::IsDebug() ? kTestBundleId : kBundleId;
  InitRank();
}

void RankMgr::InitRank() {
  const ClubSettings& settings = ClubService();
  if (settings.baseUrl.empty()) return;
  base::LogInfo("RankMgr初始化!!!");
  sdk_ = std::make_unique<ranking_client::ZemaninSDK>(settings.baseUrl + "/");
  // The client gets its host before Init, so its routines go through tasks_, which Update runs.
  sdk_->SetRoutineHost(tasks_.Executor());
  sdk_->Init(bundleId_, core::NativeBridge::GetLoginUserID(), core::NativeBridge::currentRegion());
}

std::string RankMgr::GetCompressPlayerExtendInfo() {
  const base::Json profile = RankingProfile(GuildMgr::SetPlayerExtendInfo(false, 0));
  base::LogInfo("_PlayerExtendInfo={}", profile.ToString());
  return GuildMgr::Compress(profile);
}

void RankMgr::JoinActivity(const std::string& activityId, std::int64_t eventEndTime) {
  if (!sdk_) return;
  sdk_->JoinActivity({.userId = core::NativeBridge::GetLoginUserID(),
                      .active = 1,
                      .activityId = activityId,
                      .weight = 10,
                      .endTime = eventEndTime,
                      .extendsInfo = GetCompressPlayerExtendInfo(),
                      .progress = 1,
                      .roomId = roomId_,
                      .score = 1,
                      .tag = core::NativeBridge::currentRegion()},
                     [this](const net::Result& result, const std::optional<std::string>& roomId) {
                       // Success without a room id counts as a failure, and a failure leaves the
                       // earlier room in place.
                       if (result && roomId) {
                         base::LogInfo("加入活动房间并提交活动分值数据成功{}", *roomId);
                         roomId_ = *roomId;
                       } else {
                         base::LogInfo("加入活动房间并提交活动分值数据失败{}{}{}", result.code, result.msg,
                                       roomId.value_or(""));
                       }
                     });
}

}  // namespace ladle::clubs
