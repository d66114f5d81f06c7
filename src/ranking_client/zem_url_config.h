// The endpoints of the ranking service. The client sends JOIN_ACTIVITY only.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace ladle::ranking_client {

enum class TAction {
  COMMIT_ACTIVITY_SCORE = 0,
  FETCH_ACTIVITY_ROOM = 1,
  FETCH_TOP_HISTORY = 2,
  FETCH_TOPHISTORY = 3,
  JOIN_ACTIVITY = 4,
  FETCH_ACTIVITY = 5,
  FETCH_RANKING = 6,
  COMMIT_RANKING_SCORE = 7,
};

// The action's path, without a leading slash.
constexpr std::string_view MemberStr(TAction action) {
  constexpr std::array kPaths{"v2/a/commit", "v2/a/fetchRoom", "v2/a/fetchTopHistory", "v1/r/fetchTopHistory",
                              "v2/a/join",   "v2/a/fetch",     "v1/r/fetch",           "v1/r/commit"};
  return kPaths.at(static_cast<std::size_t>(action));
}

inline std::string GetActivityUrlAction(std::string baseUrl, TAction action) {
  return baseUrl.append(MemberStr(action));
}

}  // namespace ladle::ranking_client
