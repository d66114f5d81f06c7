// How an operation answers. Any callback may be empty, and its result is then dropped.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "net/result.h"

namespace ladle::club_client {

using net::Result;

// A failure never carries a payload, and a success with net::kEmptyAnswer may lack a list.
template <class... Payload>
using Callback = std::function<void(const Result&, const std::optional<Payload>&...)>;

using DVCommonCallBack = Callback<>;

template <class Function, class... Args>
void Answer(const Function& callback, const Result& result, Args&&... payload) {
  if (callback) callback(result, std::forward<Args>(payload)...);
}

template <class... Payload>
void Refuse(const std::function<void(const Result&, const std::optional<Payload>&...)>& callback, int code,
            std::string msg) {
  Answer(callback, {false, code, std::move(msg)}, std::optional<Payload>()...);
}

}  // namespace ladle::club_client
