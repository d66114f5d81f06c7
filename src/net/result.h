// How a call of either client ended.
#pragma once

#include <string>

namespace ladle::net {

// Any other code is an HTTP status or belongs to a check made before sending. The ranges overlap, so it is
// `isSucess` that tells success from failure.
inline constexpr int kAnswered = 200;
inline constexpr int kUnreadableAnswer = 204;
inline constexpr int kEmptyAnswer = 2001;
inline constexpr int kNoAnswer = 4000;

struct Result {
  bool isSucess = false;
  int code = 0;
  std::string msg;

  explicit operator bool() const { return isSucess; }
  bool operator==(const Result&) const = default;
};

}  // namespace ladle::net
