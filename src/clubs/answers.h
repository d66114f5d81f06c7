// Small helpers that the club manager's parts share.
#pragma once

#include <functional>

#include "core/notify/change_notify.h"

namespace ladle::clubs {

// An absent callback is skipped.
template <class... Args>
void Call(const std::function<void(Args...)>& callback, Args... args) {
  if (callback) callback(args...);
}

inline void Notify(core::ChangeNotifys kind) { core::ChangeNotify::OnDataChangeHandle(kind); }

}  // namespace ladle::clubs
