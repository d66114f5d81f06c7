/*
 * Asks the ranking service to put a player into an activity's room and turns the answer into a
 * Result and an optional room id. Init has to come first, since JoinActivity refuses to work
 * without a bundle id, and SetRoutineHost before anything can be sent. JoinActivity checks the
 * ids, encodes the entry as a protobuf message and hands it to the transport; Report later sorts
 * the answer and calls back.
 */
#include "ranking_client/zemanin_sdk.h"

#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "base/log.h"
#include "ranking_client/rankinglist.pb.h"
#include "ranking_client/zem_url_config.h"

namespace ladle::ranking_client {
namespace {

namespace wire = com::quillmark::rankinglist::r;

constexpr int kNoBundleId = 201;
constexpr int kNoActivityId = 202;
constexpr int kNoUserId = 205;

// The callback runs before JoinActivity returns, so callers must be ready for an answer during the
// call itself.
void RefuseMissing(int code, std::string_view argument, const OnJoinActivityCallback& callback) {
  base::LogInfo("参数不能为空 {} = ", argument);
  callback({false, code, fmt::format("{}不能为空", argument)}, std::nullopt);
}

std::string Encode(const std::string& bundleId, const ActivityEntry& entry) {
  wire::JoinActivityReqV2 request;
  request.set_bundle_id(bundleId);
  request.set_user_id(entry.userId);
  request.set_activity_id(entry.activityId);
  request.set_weight(entry.weight);
  request.set_end_time(entry.endTime);
  request.set_active(entry.active);
  request.set_tag(entry.tag);
  request.set_extends_info(entry.extendsInfo);
  request.set_progress(entry.progress);
  request.set_room_id(entry.roomId);
  request.set_score(entry.score);
  return request.SerializeAsString();
}

void Report(const net::WebAnswer& answer, const OnJoinActivityCallback& callback) {
  // Has to come first, because the bytes are dereferenced further down.
  if (!answer.bytes) return callback({false, answer.code, answer.error}, std::nullopt);
  // An empty answer is a success without a room, so a caller has to test the room id even when the
  // result is good.
  if (answer.code == net::kEmptyAnswer) return callback({true, answer.code, "http sucess"}, std::nullopt);
  try {
    wire::JoinActivityResp room;
    // ParseFromString reports bad bytes by returning false; throwing takes them to the handler
    // below, which answers with kUnreadableAnswer.
    if (!room.ParseFromString(*answer.bytes))
      throw std::runtime_error("the answer is not a JoinActivityResp");
    callback({true, answer.code, answer.error}, room.room_id());
  } catch (const std::exception& failure) {
    base::LogWarning("{}", failure.what());
    callback({false, net::kUnreadableAnswer, failure.what()}, std::nullopt);
  }
}

}  // namespace

// host_ is declared before transport_, so it already exists when the transport is built with it,
// though its executor is set later.
ZemaninSDK::ZemaninSDK(std::string baseUrl, std::unique_ptr<net::HttpClient> http)
    : baseUrl_(std::move(baseUrl)),
      transport_(
          host_, net::kRankingHeaders, [](const std::string& line) { base::LogInfo("{}", line); },
          std::move(http)) {}

void ZemaninSDK::Init(std::string bundleId, std::string userId, std::string userGeo) {
  // Each value is logged before it is moved, as a moved-from string has no dependable contents.
  base::LogInfo("初始化设置当前业务标识id:{}", bundleId);
  bundleId_ = std::move(bundleId);
  base::LogInfo("初始化设置当前用户id:{}", userId);
  userId_ = std::move(userId);
  base::LogInfo("初始化设置当前用户geo:{}", userGeo);
  userGeo_ = std::move(userGeo);
}

void ZemaninSDK::SetRoutineHost(net::Executor host) {
  base::LogInfo("初始化设置当前Activity");
  host_.Set(std::move(host));
}

void ZemaninSDK::JoinActivity(ActivityEntry entry, OnJoinActivityCallback callback) {
  // Calling an empty std::function throws, so a callback that does nothing takes its place and
  // later code need not test for one.
  if (!callback) callback = [](const auto&...) {};
  // Filled in before the checks, so kNoUserId is answered only when both the entry and Init left
  // the user empty.
  if (entry.userId.empty()) entry.userId = userId_;
  if (bundleId_.empty()) return RefuseMissing(kNoBundleId, "bundle_id", callback);
  if (entry.activityId.empty()) return RefuseMissing(kNoActivityId, "activity_id", callback);
  if (entry.userId.empty()) return RefuseMissing(kNoUserId, "user_id", callback);

  base::LogInfo(
      " JoinActivity user_id = {} activity_id = {} weight = {} end_time = {} active = {} extends_info = {}"
      " progress = {} room_id = {}",
      entry.userId, entry.activityId, entry.weight, entry.endTime, entry.active, entry.extendsInfo,
      entry.progress, entry.roomId);
  // Stands after the id checks, so a missing id is still answered when no host is set.
  if (!host_.IsSet()) return;
  // The closure owns the callback, which keeps it alive until the answer comes.
  transport_.IEWebRequest(
      GetActivityUrlAction(baseUrl_, TAction::JOIN_ACTIVITY), bundleId_, Encode(bundleId_, entry),
      [callback = std::move(callback)](const net::WebAnswer& answer) { Report(answer, callback); });
}

}  // namespace ladle::ranking_client
