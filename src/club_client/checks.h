// What the operations' own checks share. The codes mean nothing across operations: each has its own order.
#pragma once

#include <functional>
#include <utility>

#include "club_client/common/callback.h"

namespace ladle::club_client {

inline constexpr const char* kLoginFirst = "Please login first!";
inline constexpr const char* kNotInitialised = "Guild SDK init failed, please try to init again!";

// A callback that makes `change` if the request succeeded, and then passes the result on.
inline DVCommonCallBack OnSuccess(std::function<void()> change, DVCommonCallBack callback) {
  return [change = std::move(change), callback = std::move(callback)](const Result& result) {
    if (result) change();
    Answer(callback, result);
  };
}

}  // namespace ladle::club_client
