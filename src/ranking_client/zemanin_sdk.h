// The ranking client: puts the player into a room of a ranking activity. It is used from one thread, and
// answers there through the routine host.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/http_client.h"
#include "net/result.h"
#include "net/routine_host.h"
#include "net/signed_transport.h"

namespace ladle::ranking_client {

struct ActivityEntry {
  // When empty, the user given to `Init`.
  std::string userId;
  int active = 0;
  std::string activityId;
  int weight = 0;
  std::int64_t endTime = 0;
  std::string extendsInfo;
  int progress = 0;
  std::string roomId;
  std::int64_t score = 0;
  std::string tag;
};

using OnJoinActivityCallback =
    std::function<void(const net::Result& result, const std::optional<std::string>& roomId)>;

class ZemaninSDK {
 public:
  // `baseUrl` ends with a slash. Without `http`, the real client is used.
  explicit ZemaninSDK(std::string baseUrl, std::unique_ptr<net::HttpClient> http = nullptr);

  void Init(std::string bundleId, std::string userId, std::string userGeo);
  void SetRoutineHost(net::Executor host);

  const std::string& UserGeo() const { return userGeo_; }

  // A missing id is refused at once. Without a routine host nothing is sent and nothing answered.
  void JoinActivity(ActivityEntry entry, OnJoinActivityCallback callback);

 private:
  std::string baseUrl_;
  std::string bundleId_;
  std::string userId_;
  std::string userGeo_;
  net::RoutineHost host_;
  net::SignedTransport transport_;
};

}  // namespace ladle::ranking_client
